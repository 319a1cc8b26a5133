/*
 * Parses text into a tree of shared XmlNodes, offers lookups by name on that tree, and decodes the
 * five predefined entities. XmlParse builds one Parser per call. Run creates a nameless top node,
 * and Content loops over tokens from Next. It hands start tags to StartTag and Attributes, end
 * tags to EndTag, and clear sections to ClearItem. The stack open_ holds the elements whose
 * content is being read, top node first. An element joins it on ">" and leaves when an end tag of
 * its name, or of an outer element, arrives. Items, depth and element count are all bounded while
 * parsing.
 */
#include "backend/upnp/xml_reader.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iterator>
#include <strings.h>

namespace upnp {
namespace {

// Sections whose content is kept as written, matched without regard to case.
struct ClearTag {
    std::string_view open;
    std::string_view close;
};
// These marks are checked before any other token, so "<!--" or "<![CDATA[" is never read as a
// plain "<".
constexpr ClearTag kClearTags[] = {
    {"<![CDATA[", "]]>"}, {"<PRE>", "</PRE>"}, {"<Script>", "</Script>"},
    {"<!--", "-->"},      {"<!DOCTYPE", ">"},
};

// Items of all kinds (elements, attributes, texts, clear items) one parse may
// create; a megabyte of short attributes would otherwise cost tens of megabytes.
constexpr std::size_t kMaxItems = 262144;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Callers keep pos at most text.size(), so the subtraction cannot wrap.
bool StartsNoCase(std::string_view text, std::size_t pos, std::string_view prefix)
{
    return text.size() - pos >= prefix.size() && EqualNoCase(text.substr(pos, prefix.size()), prefix);
}

// Tries each start position in turn. A from equal to text.size() finds nothing.
std::size_t FindNoCase(std::string_view text, std::size_t from, std::string_view needle)
{
    if (needle.size() > text.size()) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i)
        if (StartsNoCase(text, i, needle)) return i;
    return std::string_view::npos;
}

enum class Tok {
    End,
    Clear,       // opening mark of a clear tag
    Start,       // "<"
    EndStart,    // "</"
    DeclStart,   // "<?"
    EmptyEnd,    // "/>"
    TagEnd,      // ">"
    Equals,      // "="
    Quoted,      // a string with both quotes
    BadQuote,    // an opening quote without its closing one
    Text,
};

// begin and end are offsets into the parsed text, with end one past the last character. Leading
// blanks are skipped before begin is set.
struct Token {
    Tok kind = Tok::End;
    std::size_t begin = 0;
    std::size_t end = 0;
    int clear = -1;  // index into kClearTags for Tok::Clear
};

class Parser {
public:
    // text_ is a view, so the caller's buffer must outlive the parse. The finished tree holds its
    // own string copies.
    Parser(std::string_view text, XmlParseResult* result) : text_(text), result_(result) {}

    // A text of only blanks fails with kXmlNoData. A text without any start tag, such as "hello",
    // is read as loose text and then fails with kXmlFirstNotStart at position 0.
    XmlHandle Run()
    {
        top_ = std::make_shared<XmlNode>();
        open_.push_back(top_);
        std::size_t probe = 0;
        while (probe < text_.size() && IsBlank(text_[probe])) ++probe;
        if (probe == text_.size()) return Fail(kXmlNoData, 0);
        if (!Content()) return nullptr;
        if (elements_ == 0) return Fail(kXmlFirstNotStart, 0);
        return top_;
    }

private:
    // Every call consumes at least one character unless the text is at its end, so loops over Next
    // always end. A text run stops at blanks, "<", ">", "=" and "/>". So "a/b" is one word, but
    // "a/>" splits into "a" and "/>".
    Token Next()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
        Token t;
        t.begin = pos_;
        if (pos_ >= text_.size()) {
            t.end = pos_;
            return t;
        }
        for (int i = 0; i < static_cast<int>(std::size(kClearTags)); ++i) {
            if (StartsNoCase(text_, pos_, kClearTags[i].open)) {
                t.kind = Tok::Clear;
                t.clear = i;
                pos_ += kClearTags[i].open.size();
                t.end = pos_;
                return t;
            }
        }
        const char c = text_[pos_];
        // n is '\0' at the last character, so a lone trailing "<" becomes Start and a lone
        // trailing "/" becomes Text.
        const char n = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
        auto take = [&](Tok kind, std::size_t len) {
            t.kind = kind;
            pos_ += len;
            t.end = pos_;
            return t;
        };
        if (c == '<' && n == '/') return take(Tok::EndStart, 2);
        if (c == '<' && n == '?') return take(Tok::DeclStart, 2);
        if (c == '<') return take(Tok::Start, 1);
        if (c == '/' && n == '>') return take(Tok::EmptyEnd, 2);
        if (c == '>') return take(Tok::TagEnd, 1);
        if (c == '=') return take(Tok::Equals, 1);
        if (c == '"' || c == '\'') {
            // Ends at its own quote; "<" or the end of the text first makes it
            // an unclosed quote of one character, so scans never overlap.
            std::size_t i = pos_ + 1;
            while (i < text_.size() && text_[i] != c && text_[i] != '<') ++i;
            if (i < text_.size() && text_[i] == c) return take(Tok::Quoted, i + 1 - pos_);
            return take(Tok::BadQuote, 1);
        }
        std::size_t i = pos_;
        while (i < text_.size()) {
            const char d = text_[i];
            if (IsBlank(d) || d == '<' || d == '>' || d == '=') break;
            if (d == '/' && i + 1 < text_.size() && text_[i + 1] == '>') break;
            ++i;
        }
        return take(Tok::Text, i - pos_);
    }

    std::string_view Slice(const Token& t) const { return text_.substr(t.begin, t.end - t.begin); }

    // Records the code and its line and column when a result is attached. It returns the empty
    // handle, so Run can return Fail(...) directly.
    XmlHandle Fail(int code, std::size_t at)
    {
        if (result_) {
            result_->code = code;
            SetPosition(at);
        }
        return nullptr;
    }

    void SetPosition(std::size_t at)
    {
        int line = 1, column = 1;
        for (std::size_t i = 0; i < at && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        result_->line = line;
        result_->column = column;
    }

    // The limit covers texts, clears, elements and attributes together. The item that would be
    // number kMaxItems + 1 fails with kXmlInvalidTag at at.
    bool Count(std::size_t at)
    {
        if (++items_ <= kMaxItems) return true;
        Fail(kXmlInvalidTag, at);
        return false;
    }

    // Reads content and tags until the end of the text or an error.
    bool Content()
    {
        // A text run is gathered token by token and ends at the first token of another kind. Its
        // raw span includes the blanks between its tokens, so "a = 'b'" is kept whole.
        std::size_t textBegin = 0, textEnd = 0;
        bool haveText = false;
        for (;;) {
            const Token t = Next();
            switch (t.kind) {
            case Tok::Text:
            case Tok::Equals:
            case Tok::Quoted:
            case Tok::BadQuote:
                if (!haveText) textBegin = t.begin;
                textEnd = t.end;
                haveText = true;
                continue;
            default:
                break;
            }
            if (haveText) {
                const std::string_view raw = text_.substr(textBegin, textEnd - textBegin);
                if (!Count(textBegin)) return false;
                // Only text closed by an end tag is character data of its own
                // element; text before a start tag is kept as written.
                open_.back()->texts.push_back(t.kind == Tok::EndStart ? XmlDecodeEntities(raw)
                                                                      : std::string(raw));
                haveText = false;
            }
            switch (t.kind) {
            // Elements still open at the end of the text stay open; no error is raised for them.
            case Tok::End:
                Finish();
                return true;
            // A ">" or "/>" outside a tag is refused rather than kept as text.
            case Tok::TagEnd:
            case Tok::EmptyEnd:
                Fail(kXmlUnexpectedToken, t.begin);
                return false;
            case Tok::Clear:
                if (!ClearItem(t)) return false;
                break;
            case Tok::Start:
            case Tok::DeclStart:
                if (!StartTag(t)) return false;
                break;
            case Tok::EndStart:
                if (!EndTag(t)) return false;
                break;
            default:
                break;
            }
        }
    }

    // The position is set to the end of the text on success too, so line and column tell how far
    // the parse read.
    void Finish()
    {
        if (result_) {
            result_->code = warned_ ? kXmlWarnUnmatchedEnd : kXmlOk;
            SetPosition(text_.size());
        }
    }

    // The stored item runs from the opening mark up to, but not including, the close mark: "<!-- x
    // -->" keeps "<!-- x ". Without a close mark it runs to the end of the text. pos_ is moved
    // past it here, because Next never reads clear content.
    bool ClearItem(const Token& t)
    {
        const ClearTag& tag = kClearTags[t.clear];
        const std::size_t close = FindNoCase(text_, t.end, tag.close);
        const std::size_t stop = close == std::string_view::npos ? text_.size() : close;
        if (!Count(t.begin)) return false;
        open_.back()->clears.emplace_back(text_.substr(t.begin, stop - t.begin));
        pos_ = close == std::string_view::npos ? text_.size() : close + tag.close.size();
        return true;
    }

    // In a declaration the "?" before ">" belongs to the mark, not to the last word.
    std::string_view DropQuestion(std::string_view word, const Token& t, bool declaration) const
    {
        // Example: in "<?xml?>" the name token is "xml?" followed by ">", so the name becomes
        // "xml". A lone "?" before ">" becomes empty and is skipped by Attributes.
        if (declaration && !word.empty() && word.back() == '?' && t.end < text_.size() &&
            text_[t.end] == '>')
            word.remove_suffix(1);
        return word;
    }

    bool StartTag(const Token& open)
    {
        const bool declaration = open.kind == Tok::DeclStart;
        const Token nameTok = Next();
        if (nameTok.kind != Tok::Text) {
            const bool missing = nameTok.kind == Tok::End || nameTok.kind == Tok::TagEnd ||
                                 nameTok.kind == Tok::EmptyEnd;
            Fail(missing ? kXmlMissingStartName : kXmlInvalidTag, nameTok.begin);
            return false;
        }
        // open_ also holds the top node, so at most kXmlMaxDepth elements nest.
        if (open_.size() > static_cast<std::size_t>(kXmlMaxDepth) || elements_ >= kXmlMaxElements) {
            Fail(kXmlInvalidTag, open.begin);
            return false;
        }
        const std::string_view name = DropQuestion(Slice(nameTok), nameTok, declaration);
        if (name.empty()) {
            Fail(kXmlMissingStartName, nameTok.begin);
            return false;
        }
        if (!Count(open.begin)) return false;
        // The element is linked into its parent before its attributes are read. A later failure
        // leaves it there, but a failed parse returns no tree.
        auto element = std::make_shared<XmlNode>();
        element->name = std::string(name);
        element->declaration = declaration;
        element->parent = open_.back();
        ++elements_;
        open_.back()->children.push_back(element);
        return Attributes(element, declaration);
    }

    void AddAttribute(const XmlHandle& el, std::string name, std::string value, bool hasValue)
    {
        el->attributes.push_back(XmlAttribute{std::move(name), std::move(value), hasValue});
    }

    // A name waits in pending until the next token decides it: "=" gives it a value, while another
    // word, ">" or "/>" stores it without one. Example: "<a b c='1' d>" gives b with no value,
    // c="1", and d with no value.
    bool Attributes(const XmlHandle& el, bool declaration)
    {
        std::string pending;
        bool havePending = false;
        // Counted at pos_, the position after the token that ended the name.
        auto flush = [&]() -> bool {
            if (!havePending) return true;
            havePending = false;
            if (!Count(pos_)) return false;
            AddAttribute(el, std::move(pending), {}, false);
            return true;
        };
        for (;;) {
            const Token t = Next();
            switch (t.kind) {
            case Tok::Text: {
                if (!flush()) return false;
                const std::string_view word = DropQuestion(Slice(t), t, declaration);
                if (word.empty()) break;
                pending = std::string(word);
                havePending = true;
                break;
            }
            case Tok::Equals: {
                if (!havePending) {
                    Fail(kXmlUnexpectedToken, t.begin);
                    return false;
                }
                const Token v = Next();
                std::string value;
                if (v.kind == Tok::Quoted) {
                    // The quotes are stripped before decoding; a Quoted token spans at least its
                    // two quotes.
                    value = XmlDecodeEntities(text_.substr(v.begin + 1, v.end - v.begin - 2));
                } else if (v.kind == Tok::Text) {
                    value = XmlDecodeEntities(DropQuestion(Slice(v), v, declaration));
                } else {
                    Fail(v.kind == Tok::BadQuote ? kXmlUnmatchedQuote : kXmlUnexpectedToken, v.begin);
                    return false;
                }
                havePending = false;
                if (!Count(t.begin)) return false;
                AddAttribute(el, std::move(pending), std::move(value), true);
                break;
            }
            // Only ">" opens the element for content. A declaration ended by "?>" is opened the
            // same way, so what follows it nests under it. This is why XmlParse searches
            // declaration children.
            case Tok::TagEnd: {
                if (!flush()) return false;
                open_.push_back(el);  // into the element's content
                return true;
            }
            // An element closed by "/>" never joins open_ and so gets no content.
            case Tok::EmptyEnd:
                return flush();
            case Tok::BadQuote:
                Fail(kXmlUnmatchedQuote, t.begin);
                return false;
            default:
                Fail(kXmlUnexpectedToken, t.begin);
                return false;
            }
        }
    }

    // The end tag must be exactly one name and then ">". "</a >" passes because blanks are
    // skipped, but "</a x>" fails with kXmlMissingEndName.
    bool EndTag(const Token& open)
    {
        const Token nameTok = Next();
        if (nameTok.kind != Tok::Text) {
            Fail(kXmlMissingEndName, nameTok.begin);
            return false;
        }
        const Token close = Next();
        if (close.kind != Tok::TagEnd) {
            Fail(kXmlMissingEndName, close.begin);
            return false;
        }
        const std::string_view name = Slice(nameTok);
        // open_[0] is the top node, which no end tag closes.
        for (std::size_t i = open_.size(); i-- > 1;) {
            if (!EqualNoCase(open_[i]->name, name)) continue;
            if (i != open_.size() - 1) warned_ = true;
            open_.resize(i);
            return true;
        }
        // An end tag that matches no open element fails the whole parse.
        Fail(kXmlUnmatchedEnd, open.begin);
        return false;
    }

    std::string_view text_;
    XmlParseResult* result_;
    std::size_t pos_ = 0;
    XmlHandle top_;
    std::vector<XmlHandle> open_;  // open elements, top node first
    // Elements created so far, checked against kXmlMaxElements.
    std::size_t elements_ = 0;
    // Items of every kind created so far, checked against kMaxItems.
    std::size_t items_ = 0;
    // Set when one end tag closed more than one element; Finish then reports kXmlWarnUnmatchedEnd
    // instead of kXmlOk.
    bool warned_ = false;
};

}  // namespace

// The Parser always writes to a local result, which is copied out only when the caller passed one.
// A returned child keeps its subtree alive through its own handle. The top node is released on
// return, though, so that child's parent link is then expired.
XmlHandle XmlParse(std::string_view text, std::string_view wanted, XmlParseResult* result)
{
    if (result) *result = XmlParseResult{};
    if (text.data() == nullptr) {
        if (result) result->code = kXmlNoElements;
        return nullptr;
    }
    XmlParseResult local;
    Parser parser(text, &local);
    XmlHandle top = parser.Run();
    if (result) *result = local;
    if (!top || wanted.empty()) return top;

    // The search follows a single list. On meeting a declaration it moves into that declaration's
    // children and never returns to the siblings after it. Example: in "<?xml
    // version='1.0'?><root/>", root is found as the declaration's first child.
    const std::vector<XmlHandle>* list = &top->children;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const XmlHandle& child = (*list)[i];
        if (EqualNoCase(child->name, wanted)) return child;
        if (child->declaration) {
            list = &child->children;
            // The loop's ++i wraps this unsigned value to 0.
            i = static_cast<std::size_t>(-1);  // restart at the declaration's first child
        }
    }
    // Line and column still give the end of the text, as set by the parse.
    if (result) result->code = kXmlFirstTagNotFound;
    return nullptr;
}

std::size_t XmlChildCount(const XmlHandle& node, std::string_view name)
{
    if (!node) return 0;
    std::size_t n = 0;
    for (const XmlHandle& child : node->children)
        if (EqualNoCase(child->name, name)) ++n;
    return n;
}

bool XmlNameMatches(const XmlHandle& child, std::string_view name)
{
    if (!child) return false;
    // The part after the first ":" is cut to kMaxLocalName characters before comparing. A name
    // without ":" is compared whole.
    constexpr std::size_t kMaxLocalName = 1023;
    std::string_view local = child->name;
    const std::size_t colon = local.find(':');
    if (colon != std::string_view::npos) local = local.substr(colon + 1, kMaxLocalName);
    return EqualNoCase(local, name);
}

// i counts matching children only. Example: for children "s:Body", "Header", "Body", the name
// "Body" with i 1 gives the third child.
XmlHandle XmlChild(const XmlHandle& node, std::string_view name, std::size_t i)
{
    if (!node) return nullptr;
    for (const XmlHandle& child : node->children) {
        if (!XmlNameMatches(child, name)) continue;
        if (i == 0) return child;
        --i;
    }
    return nullptr;
}

// Texts are kept in the order their runs ended, so the text before and after a child element are
// separate entries.
const std::string* XmlText(const XmlHandle& node, std::size_t i)
{
    if (!node || i >= node->texts.size()) return nullptr;
    return &node->texts[i];
}

// Codes outside the enumeration give "Unknown".
const char* XmlErrorMessage(int code)
{
    switch (code) {
    case kXmlOk: return "No error";
    case kXmlWarnUnmatchedEnd: return "Warning: Unmatched end tag";
    case kXmlNoData: return "Error: No XML data";
    case kXmlFirstNotStart: return "Error: First token not start tag";
    case kXmlMissingStartName: return "Error: Missing start tag name";
    case kXmlMissingEndName: return "Error: Missing end tag name";
    case kXmlUnmatchedQuote: return "Error: Unmatched quote";
    case kXmlUnmatchedEnd: return "Error: Unmatched end tag";
    case kXmlUnexpectedToken: return "Error: Unexpected token found";
    case kXmlInvalidTag: return "Error: Invalid tag found";
    case kXmlNoElements: return "Error: No elements found";
    case kXmlFileNotFound: return "Error: File not found";
    case kXmlFirstTagNotFound: return "Error: First Tag not found";
    default: return "Unknown";
    }
}

namespace {

// Lines about unknown references one process prints at most: the text comes
// from the network, and a peer must not be able to flood the output.
constexpr int kMaxEntityReports = 32;
// Counts reports tried, shared by all threads. Relaxed order suffices for a counter that only
// bounds output.
std::atomic<int> g_entityReports{0};

// One line per decoded text, naming the first unknown reference with every byte
// outside printable ASCII (terminal controls included) shown as \xHH.
void ReportUnknownEntities(std::string_view name, std::size_t count)
{
    // The early load keeps the counter from climbing without end once the limit is passed.
    // fetch_add gives each caller its own n: n from 0 to 31 prints a line, n 32 prints the notice
    // once, and any larger n prints nothing.
    if (g_entityReports.load(std::memory_order_relaxed) > kMaxEntityReports)
        return;
    const int n = g_entityReports.fetch_add(1, std::memory_order_relaxed);
    if (n > kMaxEntityReports)
        return;
    if (n == kMaxEntityReports) {
        std::fputs("unknown escape characters: further ones are not shown\n", stdout);
        return;
    }
    std::string shown;
    for (const char ch : name) {
        const auto b = static_cast<unsigned char>(ch);
        // Backslash and apostrophe are escaped too, so the shown name cannot be mistaken for an
        // escape or for the quotes around it.
        if (b >= 0x20 && b < 0x7F && b != '\\' && b != '\'') {
            shown.push_back(ch);
        } else {
            char hex[5];
            // hex holds the four characters of "\xHH" plus the terminator.
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            shown += hex;
        }
    }
    if (count == 1)
        std::printf("unknown escape character: '&%s'\n", shown.c_str());
    else
        std::printf("unknown escape character: '&%s' (and %zu more in the same text)\n", shown.c_str(), count - 1);
}

}  // namespace

// Each "&" either starts a recognised reference or is copied as it is. Example: "a &amp; b &AMP;
// c" gives "a & b & c". "&#60;" is none of the five names, so it is kept and reported as unknown.
std::string XmlDecodeEntities(std::string_view text)
{
    struct Entity {
        std::string_view name;
        char value;
    };
    constexpr Entity kEntities[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'},
    };
    // A reference is "&name;" with a short name free of blanks and markup.
    constexpr std::size_t kMaxName = 32;
    constexpr int kShownName = 10;

    std::string out;
    out.reserve(text.size());
    std::size_t unknown = 0;
    std::string_view firstUnknown;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '&') {
            out.push_back(c);
            ++i;
            continue;
        }
        std::size_t semi = std::string_view::npos;
        // The ";" must come within kMaxName + 1 characters of "&", before any blank, "&", "<" or
        // ">". Otherwise the "&" is copied alone and scanning resumes just after it, so "&a&amp;"
        // gives "&a&".
        for (std::size_t j = i + 1; j < text.size() && j <= i + 1 + kMaxName; ++j) {
            const char d = text[j];
            if (d == ';') {
                semi = j;
                break;
            }
            if (IsBlank(d) || d == '&' || d == '<' || d == '>') break;
        }
        // An empty name, as in "&;", is not a reference either.
        if (semi == std::string_view::npos || semi == i + 1) {
            out.push_back('&');
            ++i;
            continue;
        }
        const std::string_view name = text.substr(i + 1, semi - i - 1);
        bool known = false;
        for (const Entity& e : kEntities) {
            if (EqualNoCase(name, e.name)) {
                out.push_back(e.value);
                known = true;
                break;
            }
        }
        if (!known) {
            // Kept as written: dropping it would lose data the caller may still want.
            if (unknown++ == 0)
                firstUnknown = name.substr(0, kShownName);
            out.append(text.substr(i, semi + 1 - i));
        }
        i = semi + 1;
    }
    if (unknown > 0)
        ReportUnknownEntities(firstUnknown, unknown);
    return out;
}

}  // namespace upnp
