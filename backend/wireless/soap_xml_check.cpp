#include "backend/wireless/soap_xml_check.h"

#include <unordered_set>
#include <vector>

namespace {

class Checker {
public:
    explicit Checker(std::string_view text) : text_(text) {}

    bool Document()
    {
        if (text_.starts_with("\xEF\xBB\xBF"))
            pos_ = 3;
        if (!Misc())
            return false;
        if (!Peek('<') || !Element())
            return false;
        return Misc() && pos_ == text_.size();
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool Ahead(std::string_view s) const { return text_.substr(pos_).starts_with(s); }

    static bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    // Control characters other than tab, CR and LF may not appear in XML 1.0.
    static bool IsChar(unsigned char c) { return c >= 0x20 || c == '\t' || c == '\r' || c == '\n'; }
    static bool IsNameStart(unsigned char c)
    {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
    }
    static bool IsNameChar(unsigned char c)
    {
        return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }

    void SkipSpace()
    {
        while (!AtEnd() && IsSpace(text_[pos_]))
            ++pos_;
    }

    bool Name(std::string_view* name)
    {
        const size_t start = pos_;
        if (AtEnd() || !IsNameStart(text_[pos_]))
            return false;
        while (!AtEnd() && IsNameChar(text_[pos_]))
            ++pos_;
        *name = text_.substr(start, pos_ - start);
        return true;
    }

    // Skips to just after the terminator; every character on the way must be allowed.
    bool Until(std::string_view terminator)
    {
        const size_t end = text_.find(terminator, pos_);
        if (end == std::string_view::npos)
            return false;
        for (size_t i = pos_; i < end; ++i)
            if (!IsChar(text_[i]))
                return false;
        pos_ = end + terminator.size();
        return true;
    }

    bool Comment()
    {
        pos_ += 4;  // "<!--"
        const size_t end = text_.find("--", pos_);
        if (end == std::string_view::npos || !text_.substr(end).starts_with("-->"))
            return false;
        return Until("-->");
    }

    bool ProcessingInstruction()
    {
        pos_ += 2;  // "<?"
        std::string_view target;
        if (!Name(&target))
            return false;
        return Until("?>");
    }

    // Comments, processing instructions and white space around the root element.
    bool Misc()
    {
        for (;;) {
            SkipSpace();
            if (Ahead("<!--")) {
                if (!Comment())
                    return false;
            } else if (Ahead("<?")) {
                if (!ProcessingInstruction())
                    return false;
            } else {
                return true;
            }
        }
    }

    bool Reference()
    {
        ++pos_;  // '&'
        const size_t end = text_.find(';', pos_);
        if (end == std::string_view::npos || end - pos_ > 12)
            return false;
        const std::string_view ref = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (ref == "lt" || ref == "gt" || ref == "amp" || ref == "quot" || ref == "apos")
            return true;
        if (!ref.starts_with('#') || ref.size() < 2)
            return false;
        const bool hex = ref[1] == 'x';
        const std::string_view digits = ref.substr(hex ? 2 : 1);
        if (digits.empty())
            return false;
        unsigned long value = 0;
        for (const char c : digits) {
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return false;
            value = value * (hex ? 16 : 10) + d;
            if (value > 0x10FFFF)
                return false;
        }
        const bool control = value < 0x20 && value != '\t' && value != '\n' && value != '\r';
        const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
        return !control && !surrogate && value != 0xFFFE && value != 0xFFFF;
    }

    bool AttributeValue()
    {
        if (AtEnd() || (text_[pos_] != '"' && text_[pos_] != '\''))
            return false;
        const char quote = text_[pos_++];
        while (!AtEnd() && text_[pos_] != quote) {
            const char c = text_[pos_];
            if (c == '<' || !IsChar(c))
                return false;
            if (c == '&') {
                if (!Reference())
                    return false;
            } else {
                ++pos_;
            }
        }
        if (AtEnd())
            return false;
        ++pos_;
        return true;
    }

    // A start tag after its '<'; sets *empty for "<a/>".
    bool StartTag(std::string_view* name, bool* empty)
    {
        if (!Name(name))
            return false;
        std::unordered_set<std::string_view> seen;
        for (;;) {
            const size_t before = pos_;
            SkipSpace();
            if (Ahead("/>")) {
                pos_ += 2;
                *empty = true;
                return true;
            }
            if (Peek('>')) {
                ++pos_;
                *empty = false;
                return true;
            }
            // Attributes are separated from the name and from each other by white space.
            if (pos_ == before)
                return false;
            std::string_view attribute;
            if (!Name(&attribute) || !seen.insert(attribute).second)
                return false;
            SkipSpace();
            if (!Peek('='))
                return false;
            ++pos_;
            SkipSpace();
            if (!AttributeValue())
                return false;
        }
    }

    bool Element()
    {
        std::vector<std::string_view> open;
        for (;;) {
            // At a '<' that starts markup inside (or as) an element.
            if (Ahead("</")) {
                pos_ += 2;
                std::string_view name;
                if (!Name(&name) || open.empty() || open.back() != name)
                    return false;
                SkipSpace();
                if (!Peek('>'))
                    return false;
                ++pos_;
                open.pop_back();
                if (open.empty())
                    return true;
            } else if (Ahead("<!--")) {
                if (open.empty() || !Comment())
                    return false;
            } else if (Ahead("<![CDATA[")) {
                if (open.empty())
                    return false;
                pos_ += 9;
                if (!Until("]]>"))
                    return false;
            } else if (Ahead("<?")) {
                if (open.empty() || !ProcessingInstruction())
                    return false;
            } else if (Peek('<')) {
                ++pos_;
                std::string_view name;
                bool empty = false;
                if (!StartTag(&name, &empty))
                    return false;
                if (empty) {
                    if (open.empty())
                        return true;
                } else {
                    open.push_back(name);
                }
            } else {
                return false;
            }
            if (!CharData())
                return false;
        }
    }

    // Text up to the next '<'.
    bool CharData()
    {
        while (!AtEnd() && text_[pos_] != '<') {
            const char c = text_[pos_];
            if (!IsChar(c) || Ahead("]]>"))
                return false;
            if (c == '&') {
                if (!Reference())
                    return false;
            } else {
                ++pos_;
            }
        }
        return !AtEnd();
    }

    std::string_view text_;
    size_t pos_ = 0;
};

} // namespace

bool SoapIsWellFormedXml(std::string_view text)
{
    return Checker(text).Document();
}
