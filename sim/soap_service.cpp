/*
 * Parses SOAP requests and answers them for the simulated routers and extenders. ParseXml turns a
 * request body into a flat list of elements in document order, each with its depth, resolved
 * namespace, attributes and text, and refuses anything it does not accept through an internal
 * XmlError. BuildSoapPeers turns the description's soap keys into SoapPeer values.
 * HandleSoapRequest checks the SOAPAction and the envelope layout, then either applies a write to
 * the peer or answers a read from the peer's values. Among the writes, ConfigurationStarted must
 * open a session before any SetWLAN call, and ConfigurationFinished closes it. SoapRecordLines
 * renders a result as tab-separated record lines.
 */
#include "sim/soap_service.h"

#include <arpa/inet.h>

#include <cstdio>
#include <map>

namespace plcsim {
namespace {

constexpr std::string_view kEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr std::string_view kSessionNs = "dslforum-org";
constexpr std::string_view kActionPrefix = "urn:ORBANEX-ROUTER:service:";
// Both limits bound the parser's work and memory; depth counts from 0 at the root, so 32 nested
// levels are accepted.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxElements = 10000;

struct XmlError {
    std::string what;
};
// Every parse error unwinds to the catch in ParseXml, which turns it into the error text and a
// false return.
[[noreturn]] void Bad(const std::string& what) { throw XmlError{what}; }

// Any character except whitespace and the tag delimiters counts, so names are not checked against
// the XML name rules; a scan simply stops at the first delimiter.
bool NameChar(char c)
{
    return !(c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>' || c == '=' || c == '<' ||
             c == '"' || c == '\'');
}

void AppendUtf8(std::string& out, unsigned long cp)
{
    // Zero, values past U+10FFFF and the surrogate range are refused. Example: U+00E9 takes the
    // two-byte branch and gives C3 A9, while U+20AC takes the three-byte branch and gives E2 82
    // AC.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Bad("character reference out of range");
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | cp >> 6);
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | cp >> 12);
        out += char(0x80 | (cp >> 6 & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | cp >> 18);
        out += char(0x80 | (cp >> 12 & 0x3F));
        out += char(0x80 | (cp >> 6 & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes the entities of character data or an attribute value.
std::string Decode(std::string_view raw)
{
    std::string out;
    for (size_t i = 0; i < raw.size();) {
        // Character data from ParseXml already stops at the next '<', so this check matters for
        // attribute values, which are cut only at the closing quote.
        if (raw[i] == '<') Bad("'<' in character data");
        if (raw[i] != '&') {
            out += raw[i++];
            continue;
        }
        const size_t semi = raw.find(';', i);
        // At most 11 characters may stand between '&' and ';' (e.g. "&#x10FFFF;" has 8), so a
        // longer or unended entity is refused instead of searched for.
        if (semi == std::string_view::npos || semi - i > 12) Bad("unterminated entity");
        const std::string_view name = raw.substr(i + 1, semi - i - 1);
        if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "amp") out += '&';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            // Only a lower-case 'x' starts a hexadecimal reference. The digits are checked before
            // std::stoul, whose range errors reach ParseXml's catch as "bad number".
            const bool hex = name[1] == 'x';
            const std::string digits(name.substr(hex ? 2 : 1));
            if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") !=
                                      std::string::npos)
                Bad("bad character reference");
            AppendUtf8(out, std::stoul(digits, nullptr, hex ? 16 : 10));
        } else {
            Bad("unknown entity &" + std::string(name) + ";");
        }
        // Decoding resumes after the ';', so decoded text is never scanned again: "&amp;lt;" gives
        // "&lt;", not "<".
        i = semi + 1;
    }
    return out;
}

struct Scope {
    std::string prefix, uri;
};

std::string Resolve(const std::vector<Scope>& scope, const std::string& prefix)
{
    // Declarations are pushed in the order they open, so searching from the back finds the
    // innermost one for the prefix; the empty prefix finds a default namespace set by xmlns.
    for (auto it = scope.rbegin(); it != scope.rend(); ++it)
        if (it->prefix == prefix) return it->uri;
    // An undeclared prefix stays as written with no namespace: the client's read requests
    // carry one ("THDP.WebService:Fun_Add"), and the record shows it as it came.
    return "";
}

void SplitName(const std::string& qname, std::string* prefix, std::string* local)
{
    // Only the first colon splits: "s:Body" gives prefix s and local Body, while "a:b:c", ":x" and
    // "x:" are refused.
    const size_t colon = qname.find(':');
    if (colon == std::string::npos) {
        prefix->clear();
        *local = qname;
    } else {
        *prefix = qname.substr(0, colon);
        *local = qname.substr(colon + 1);
        if (prefix->empty() || local->empty() || local->find(':') != std::string::npos)
            Bad("bad qualified name \"" + qname + "\"");
    }
}

}  // namespace

bool ParseXml(std::string_view text, std::vector<XmlElement>* out, std::string* error)
{
    // Cleared first; on failure it keeps the elements parsed before the error.
    out->clear();
    // For each open element, three things are kept: its name as written, to match the end tag; its
    // place in out, to append text; and the scope size to restore when it closes.
    struct Open {
        std::string qname;
        size_t index;
        size_t scopeSize;
    };
    std::vector<Open> stack;
    std::vector<Scope> scope;
    bool rootSeen = false;
    try {
        size_t i = 0;
        while (i < text.size()) {
            // Text goes, decoded, to the innermost open element, and pieces split by children are
            // joined: "<a>x<b/>y</a>" gives a the text "xy". Outside the root only whitespace
            // passes.
            if (text[i] != '<') {
                const size_t lt = text.find('<', i);
                const std::string_view raw = text.substr(i, lt == std::string_view::npos ? text.size() - i : lt - i);
                if (stack.empty()) {
                    if (raw.find_first_not_of(" \t\r\n") != std::string_view::npos) Bad("text outside the root");
                } else {
                    (*out)[stack.back().index].text += Decode(raw);
                }
                i += raw.size();
                continue;
            }
            const std::string_view rest = text.substr(i);
            // Comments and processing instructions, the XML declaration among them, are skipped
            // wherever they stand, before the root too.
            if (rest.substr(0, 4) == "<!--") {
                const size_t end = text.find("-->", i + 4);
                if (end == std::string_view::npos) Bad("unterminated comment");
                i = end + 3;
            } else if (rest.substr(0, 2) == "<?") {
                const size_t end = text.find("?>", i + 2);
                if (end == std::string_view::npos) Bad("unterminated processing instruction");
                i = end + 2;
            } else if (rest.substr(0, 9) == "<![CDATA[") {
                const size_t end = text.find("]]>", i + 9);
                // CDATA is added raw, without entity decoding, and only inside an element.
                if (end == std::string_view::npos || stack.empty()) Bad("bad CDATA section");
                (*out)[stack.back().index].text += std::string(text.substr(i + 9, end - i - 9));
                i = end + 3;
            } else if (rest.substr(0, 2) == "<!") {
                // Any other "<!" form, such as a DOCTYPE, is refused, so no entity can be
                // declared.
                Bad("declarations are not accepted");
            } else if (rest.substr(0, 2) == "</") {
                size_t j = i + 2;
                while (j < text.size() && NameChar(text[j])) ++j;
                const std::string qname(text.substr(i + 2, j - i - 2));
                while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\r' || text[j] == '\n')) ++j;
                if (j >= text.size() || text[j] != '>') Bad("bad end tag");
                // End tags match by the name as written, prefix included, and the closing
                // element's own namespace declarations leave the scope with it.
                if (stack.empty() || stack.back().qname != qname) Bad("end tag </" + qname + "> does not match");
                scope.resize(stack.back().scopeSize);
                stack.pop_back();
                i = j + 1;
            } else {
                // Once the root has closed, no further element may start.
                if (rootSeen && stack.empty()) Bad("a second root element");
                size_t j = i + 1;
                while (j < text.size() && NameChar(text[j])) ++j;
                const std::string qname(text.substr(i + 1, j - i - 1));
                if (qname.empty()) Bad("empty element name");
                XmlElement e;
                // The number of open ancestors: the root is 0 and its children are 1.
                e.depth = int(stack.size());
                if (e.depth >= kMaxDepth) Bad("nested too deeply");
                if (out->size() >= kMaxElements) Bad("too many elements");
                const size_t scopeSize = scope.size();
                bool selfClosing = false;
                for (;;) {
                    while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\r' || text[j] == '\n')) ++j;
                    if (j >= text.size()) Bad("unterminated start tag");
                    if (text[j] == '>') {
                        ++j;
                        break;
                    }
                    if (text[j] == '/') {
                        if (j + 1 >= text.size() || text[j + 1] != '>') Bad("bad empty-element tag");
                        selfClosing = true;
                        j += 2;
                        break;
                    }
                    size_t k = j;
                    while (k < text.size() && NameChar(text[k])) ++k;
                    const std::string name(text.substr(j, k - j));
                    if (name.empty() || k >= text.size() || text[k] != '=') Bad("bad attribute");
                    ++k;
                    if (k >= text.size() || (text[k] != '"' && text[k] != '\'')) Bad("attribute value without quotes");
                    const char quote = text[k];
                    const size_t close = text.find(quote, k + 1);
                    if (close == std::string_view::npos) Bad("unterminated attribute value");
                    const std::string value = Decode(text.substr(k + 1, close - k - 1));
                    for (const auto& [n, v] : e.attributes)
                        if (n == name) Bad("attribute " + name + " given twice");
                    e.attributes.emplace_back(name, value);
                    // Declarations are pushed while the attributes are read, before the element's
                    // own name is resolved, so an xmlns:s on an element applies to that element
                    // too.
                    if (name == "xmlns") scope.push_back({"", value});
                    else if (name.rfind("xmlns:", 0) == 0) scope.push_back({name.substr(6), value});
                    j = close + 1;
                }
                SplitName(qname, &e.prefix, &e.local);
                e.ns = Resolve(scope, e.prefix);
                // Attribute names are only checked for a well-formed prefix; their namespaces are
                // neither resolved nor kept.
                for (const auto& [n, v] : e.attributes) {
                    std::string p, l;
                    SplitName(n, &p, &l);
                }
                out->push_back(std::move(e));
                rootSeen = true;
                // A self-closing element has no end tag, so its declarations are dropped at once
                // and it is never pushed.
                if (selfClosing) scope.resize(scopeSize);
                else stack.push_back({qname, out->size() - 1, scopeSize});
                i = j;
            }
        }
        if (!stack.empty()) Bad("<" + stack.back().qname + "> is not closed");
        if (!rootSeen) Bad("no root element");
    } catch (const XmlError& e) {
        if (error) *error = e.what;
        return false;
    } catch (const std::exception&) {
        // Any standard exception is reported as a bad number, the case of a character reference
        // that std::stoul cannot convert.
        if (error) *error = "bad number";
        return false;
    }
    return true;
}

std::string Ipv4Text(uint32_t ip)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", ip >> 24, ip >> 16 & 255, ip >> 8 & 255, ip & 255);
    return buf;
}

namespace {

struct KeyError {
    int line;
    std::string what;
};

uint32_t ParseIp(const RawKey& k)
{
    in_addr a{};
    // inet_pton yields network byte order; ntohl gives the host-order value that Ipv4Text and the
    // peers use.
    if (inet_pton(AF_INET, k.value.c_str(), &a) != 1) throw KeyError{k.line, "bad IPv4 address " + k.value};
    return ntohl(a.s_addr);
}

std::string Limited(const RawKey& k, size_t max)
{
    // A value longer than max fails with the key's line; otherwise it is taken as it stands.
    if (k.value.size() > max) throw KeyError{k.line, k.key + " longer than " + std::to_string(max)};
    return k.value;
}

// A WPA passphrase: up to 63 characters, or a key of exactly 64 hexadecimal digits.
std::string Passphrase(const RawKey& k)
{
    // Sixty-four characters pass only when all are hexadecimal digits: 64 'a's pass and any 63
    // characters pass, but 64 with a 'g' among them fail.
    const bool hexKey = k.value.size() == 64 && k.value.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (k.value.size() > 63 && !hexKey)
        throw KeyError{k.line, k.key + " takes at most 63 characters or 64 hexadecimal digits"};
    return k.value;
}

// Keys shared by extenders ("soap-" + key) and routers (key): the values the reads answer.
bool SetValue(SoapPeer& p, const std::string& key, const RawKey& k)
{
    // Returning false for an unknown key lets each caller report it in its own words, as a device
    // or as a router key.
    if (key == "ssid") p.ssid = Limited(k, 63);
    else if (key == "mode") p.mode = Limited(k, 19);
    else if (key == "region") p.region = Limited(k, 63);
    else if (key == "wlan-mac") p.wlanMac = Limited(k, 19);
    else if (key == "passphrase") p.wpaPassphrase = Passphrase(k);
    else if (key == "wep-passphrase") p.wepPassphrase = Limited(k, 63);
    else if (key == "wep-key") p.wepKeys[0] = Limited(k, 127);
    else if (key == "wep-auth") p.wepAuthType = Limited(k, 63);
    else if (key == "model") p.model = Limited(k, 63);
    else if (key == "usb-types") p.usbTypes = Limited(k, 127);
    else if (key == "folder") {
        // Each folder key appends one entry, up to 100 of them.
        if (p.folders.size() >= 100) throw KeyError{k.line, "more than 100 folders"};
        p.folders.push_back(Limited(k, 400));
    } else if (key == "response-code") {
        // At most four digits, so std::stoi cannot overflow: the largest value is 9999.
        if (k.value.empty() || k.value.find_first_not_of("0123456789") != std::string::npos || k.value.size() > 4)
            throw KeyError{k.line, "response-code takes a number"};
        p.folderResponseCode = std::stoi(k.value);
    } else return false;
    return true;
}

}  // namespace

bool BuildSoapPeers(const NetworkSpec& spec, const std::string& origin, std::vector<SoapPeer>* out,
                    std::string* error)
{
    std::vector<SoapPeer> peers;
    try {
        for (const DeviceSpec& d : spec.devices) {
            // Only a device with soap keys is considered, and its defaults come from its extender
            // section.
            if (d.soap.empty()) continue;
            SoapPeer p;
            p.kind = SoapPeer::Extender;
            p.label = d.label;
            p.mac = d.mac;
            p.ssid = d.extender.ssid;
            p.mode = d.extender.ssid.empty() ? "None" : d.extender.security;
            p.wlanMac = MacText(d.mac);
            // The model text of the user identification block is "MAKER MODEL-...".
            const size_t space = d.model.find(' ');
            // "MAKER MODEL-X" gives "MODEL-X"; a model without a space is kept whole.
            p.model = space == std::string::npos ? d.model : d.model.substr(space + 1);
            bool serve = false;
            for (const RawKey& k : d.soap) {
                if (k.key == "soap") {
                    // The soap- keys are validated even when soap is no, so a mistyped key fails
                    // the description either way.
                    if (k.value != "yes" && k.value != "no") throw KeyError{k.line, "soap takes yes or no"};
                    serve = k.value == "yes";
                } else if (k.key.rfind("soap-", 0) != 0 || !SetValue(p, k.key.substr(5), k)) {
                    throw KeyError{k.line, "unknown device key \"" + k.key + "\""};
                }
            }
            if (!serve) continue;
            // A served extender needs its IP from the extender section, since that address is the
            // one the peer listens on.
            if (!d.extender.present || d.extender.ip == 0)
                throw KeyError{d.line, "device \"" + d.label + "\": soap needs an ip"};
            p.ip = d.extender.ip;
            peers.push_back(std::move(p));
        }
        for (const RouterSection& r : spec.routers) {
            SoapPeer p;
            p.kind = SoapPeer::Router;
            p.label = r.label;
            // A router's mode starts as WPA2-PSK and its mode key can replace it.
            p.mode = "WPA2-PSK";
            for (const RawKey& k : r.keys) {
                // A later ip or port key overrides an earlier one.
                if (k.key == "ip") p.ip = ParseIp(k);
                else if (k.key == "port") {
                    if (k.value != "80" && k.value != "5000") throw KeyError{k.line, "port takes 80 or 5000"};
                    p.port = uint16_t(std::stoi(k.value));
                } else if (!SetValue(p, k.key, k)) {
                    throw KeyError{k.line, "unknown router key \"" + k.key + "\""};
                }
            }
            if (p.ip == 0) throw KeyError{r.line, "router \"" + r.label + "\" has no ip"};
            peers.push_back(std::move(p));
        }
        for (size_t i = 0; i < peers.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (peers[i].ip == peers[j].ip && peers[i].port == peers[j].port)
                    throw KeyError{0, "two SOAP peers on " + Ipv4Text(peers[i].ip) + ":" +
                                          std::to_string(peers[i].port)};
    } catch (const KeyError& e) {
        if (error) *error = origin + ":" + std::to_string(e.line) + ": " + e.what;
        return false;
    }
    *out = std::move(peers);
    return true;
}

namespace {

// Text as the service's firmware writes it: markup escaped, and a double quote escaped
// twice ("&amp;quot;"), which the client's unescape step turns back into a quote.
std::string Escape(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // Apostrophes pass unchanged, since values are only ever written as element text.
        case '"': out += "&amp;quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

using Values = std::vector<std::pair<std::string, std::string>>;

std::string Envelope(const std::string& service, const std::string& action, const Values& values)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                      "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body>";
    // The response element is the action's name plus "Response", in the requested service's
    // namespace with version 1; the values keep the order given.
    xml += "<u:" + action + "Response xmlns:u=\"" + std::string(kActionPrefix) + service + ":1\">";
    for (const auto& [name, value] : values) xml += "<" + name + ">" + Escape(value) + "</" + name + ">";
    xml += "</u:" + action + "Response></s:Body></s:Envelope>";
    return xml;
}

// A UPnP-style fault: 401 unknown action, 402 bad arguments, 606 not authorized.
SoapResult Fault(SoapResult& r, int code, const std::string& why)
{
    // Every fault uses HTTP 500; outcome is the short text for the log and the record, and the
    // body carries the UPnP error detail.
    r.status = 500;
    r.outcome = "fault " + std::to_string(code) + " (" + why + ")";
    r.body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
             "<faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring><detail>"
             "<UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\"><errorCode>" +
             std::to_string(code) + "</errorCode><errorDescription>" + Escape(why) +
             "</errorDescription></UPnPError></detail></s:Fault></s:Body></s:Envelope>";
    return r;
}

bool IsWrite(const std::string& action)
{
    // Only these actions change a peer; everything else is handled as a read.
    return action == "ConfigurationStarted" || action == "ConfigurationFinished" || action.rfind("SetWLAN", 0) == 0;
}

}  // namespace

SoapResult HandleSoapRequest(SoapPeer& peer, std::string_view soapAction, std::string_view body)
{
    SoapResult r;
    std::string_view a = soapAction;
    // The header value may come quoted; the quotes are stripped before the action is recorded and
    // checked.
    if (a.size() >= 2 && a.front() == '"' && a.back() == '"') a = a.substr(1, a.size() - 2);
    r.action = std::string(a);

    std::string why;
    // The body is parsed before the SOAPAction is checked, so a request with a bad action is still
    // recorded with its elements.
    if (!ParseXml(body, &r.elements, &why)) return Fault(r, 402, "malformed request: " + why);

    // "urn:ORBANEX-ROUTER:service:<service>:1#<action>"
    const size_t hash = r.action.find('#');
    // Example: the prefix followed by "WLANConfiguration:1#GetInfo" has ":1" just before '#', so
    // service is "WLANConfiguration" and action is "GetInfo"; any other version is refused.
    if (r.action.rfind(kActionPrefix, 0) != 0 || hash == std::string::npos || hash < kActionPrefix.size() + 2 ||
        r.action.compare(hash - 2, 2, ":1") != 0)
        return Fault(r, 401, "bad SOAPAction");
    const std::string service = r.action.substr(kActionPrefix.size(), hash - 2 - kActionPrefix.size());
    const std::string action = r.action.substr(hash + 1);
    const std::string serviceNs = std::string(kActionPrefix) + service + ":1";

    const std::vector<XmlElement>& el = r.elements;
    // A successful parse always has a root, so el[0] exists.
    if (el[0].local != "Envelope" || el[0].ns != kEnvelopeNs) return Fault(r, 402, "no SOAP envelope");
    // The envelope's children: an optional Header, then the Body with the method element.
    int headerAt = -1, bodyAt = -1;
    // Only the envelope's direct children are checked: at most one Header, and only before the
    // Body, then one Body. Anything else, or a child outside the envelope namespace, is refused.
    for (size_t i = 1; i < el.size(); ++i) {
        if (el[i].depth != 1) continue;
        if (el[i].ns != kEnvelopeNs) return Fault(r, 402, "unexpected " + el[i].local + " in the envelope");
        if (el[i].local == "Header" && headerAt < 0 && bodyAt < 0) headerAt = int(i);
        else if (el[i].local == "Body" && bodyAt < 0) bodyAt = int(i);
        else return Fault(r, 402, "unexpected " + el[i].local + " in the envelope");
    }
    // The method element is the Body's first child, which in document order directly follows the
    // Body.
    if (bodyAt < 0 || size_t(bodyAt) + 1 >= el.size() || el[size_t(bodyAt) + 1].depth != 2)
        return Fault(r, 402, "empty body");
    const XmlElement& method = el[size_t(bodyAt) + 1];
    std::map<std::string, std::string> args;
    // Arguments are the method's direct children by local name; the scan ends at the first element
    // back at depth 2 or less, and a repeated name keeps its last value.
    for (size_t i = size_t(bodyAt) + 2; i < el.size() && el[i].depth > 2; ++i)
        if (el[i].depth == 3) args[el[i].local] = el[i].text;
    std::string sessionHeader;
    bool hasSessionHeader = false;
    // The session ID comes from a SessionID child of the Header in the session namespace; if
    // several are given, the last one wins.
    if (headerAt >= 0)
        for (size_t i = size_t(headerAt) + 1; i < el.size() && el[i].depth > 1; ++i)
            if (el[i].depth == 2 && el[i].local == "SessionID" && el[i].ns == kSessionNs) {
                sessionHeader = el[i].text;
                hasSessionHeader = true;
            }

    if (IsWrite(action)) {
        // A router here answers reads only.
        if (peer.kind != SoapPeer::Extender) return Fault(r, 401, "a router takes no writes here");
        if (method.local != action || method.ns != serviceNs)
            return Fault(r, 401, "method element " + method.local + " in " + method.ns +
                                                " does not match the SOAPAction");
        // Returns the first argument name the request lacks, or an empty string when all are
        // present.
        auto need = [&](std::initializer_list<const char*> names) {
            for (const char* n : names)
                if (!args.count(n)) return std::string(n);
            return std::string();
        };
        if (action == "ConfigurationStarted") {
            if (service != "DeviceConfig" || !need({"NewSessionID"}).empty())
                return Fault(r, 402, "no NewSessionID");
            // A repeated ConfigurationStarted replaces the open session's ID.
            peer.sessionOpen = true;
            peer.session = args["NewSessionID"];
            r.outcome = "session " + peer.session + " started";
        } else if (action == "ConfigurationFinished") {
            if (service != "DeviceConfig" || !need({"NewStatus"}).empty())
                return Fault(r, 402, "no NewStatus");
            if (!peer.sessionOpen) return Fault(r, 606, "no configuration session");
            peer.sessionOpen = false;
            // Only the status ChangesApplied is counted; the session closes whatever the status.
            if (args["NewStatus"] == "ChangesApplied") ++peer.applied;
            r.outcome = "session finished, " + args["NewStatus"];
        } else {
            if (service != "WLANConfiguration") return Fault(r, 401, "unknown action");
            // After ConfigurationStarted with NewSessionID 42, a SessionID header of 42 passes and
            // one of 43 gets fault 606.
            if (!peer.sessionOpen || !hasSessionHeader || sessionHeader != peer.session)
                return Fault(r, 606, "no matching SessionID header");
            const std::string missing = [&] {
                const auto base = need({"NewSSID", "NewRegion", "NewChannel", "NewWirelessMode"});
                if (!base.empty()) return base;
                if (action == "SetWLANNoSecurity") return std::string();
                if (action == "SetWLANWEPByPassphrase") return need({"NewWEPAuthType", "NewWEPLength", "NewWEPPassphrase"});
                if (action == "SetWLANWEPByKeys")
                    return need({"NewWEPAuthType", "NewWEPLength", "NewKey1", "NewKey2", "NewKey3", "NewKey4"});
                if (action == "SetWLANWPAPSKByPassphrase") return need({"NewWPAEncryptionModes", "NewWPAPassphrase"});
                // Any other SetWLAN name surfaces as a missing argument, fault 402.
                return std::string("(unknown action)");
            }();
            if (!missing.empty()) return Fault(r, 402, "missing " + missing);
            // The common settings change for every variant, and the mode then follows the variant.
            peer.ssid = args["NewSSID"];
            peer.region = args["NewRegion"];
            peer.channel = args["NewChannel"];
            peer.wirelessMode = args["NewWirelessMode"];
            if (action == "SetWLANNoSecurity") {
                peer.mode = "None";
            } else if (action == "SetWLANWPAPSKByPassphrase") {
                peer.mode = args["NewWPAEncryptionModes"];
                peer.wpaPassphrase = args["NewWPAPassphrase"];
            } else {
                peer.mode = "WEP";
                peer.wepAuthType = args["NewWEPAuthType"];
                peer.wepLength = args["NewWEPLength"];
                // The keys variant replaces all four WEP keys, from NewKey1 through NewKey4.
                if (action == "SetWLANWEPByPassphrase") peer.wepPassphrase = args["NewWEPPassphrase"];
                else
                    for (int k = 0; k < 4; ++k) peer.wepKeys[size_t(k)] = args["NewKey" + std::to_string(k + 1)];
            }
            r.outcome = "set SSID \"" + peer.ssid + "\", mode " + peer.mode + ", " + peer.wirelessMode;
        }
        // A write answers with an empty response element.
        r.body = Envelope(service, action, {});
        return r;
    }

    // Reads carry an empty Fun_Add element; the action comes from the SOAPAction.
    if (method.local != "Fun_Add") return Fault(r, 402, "read without Fun_Add");
    // A read's method namespace is not checked, since its prefix may be undeclared.
    Values values;
    if (service == "WLANConfiguration" && action == "GetInfo") {
        values = {{"NewEnable", "1"},           {"NewSSID", peer.ssid},         {"NewBasicEncryptionModes", peer.mode},
                  {"NewChannel", peer.channel}, {"NewRegion", peer.region},     {"NewWirelessMode", peer.wirelessMode},
                  {"NewWEPAuthType", peer.wepAuthType}, {"NewWLANMACAddress", peer.wlanMac}};
    } else if (service == "WLANConfiguration" && action == "GetWEPSecurityKeys") {
        values = {{"NewWEPPassphrase", peer.wepPassphrase}, {"NewWEPKey", peer.wepKeys[0]}};
    } else if (service == "WLANConfiguration" && action == "GetWPASecurityKeys") {
        values = {{"NewWPAPassphrase", peer.wpaPassphrase}};
    } else if (service == "DeviceInfo" && action == "GetInfo") {
        values = {{"ModelName", peer.model}};
    } else if (service == "QuillaspanInfo" && action == "GetQuillaspanInfo" && peer.kind == SoapPeer::Extender) {
        values = {{"ResponseCode", std::to_string(peer.folderResponseCode)},
                  {"NetworkFolderNumber", std::to_string(peer.folders.size())}};
        // Folders are numbered from 0: two folders give NetworkFolderNumber 2, NetworkFolder0 and
        // NetworkFolder1.
        for (size_t i = 0; i < peer.folders.size(); ++i)
            values.emplace_back("NetworkFolder" + std::to_string(i), peer.folders[i]);
    } else if (service == "USBPortInfo" && action == "GetUSBType" && peer.kind == SoapPeer::Extender) {
        values = {{"USBTypeList", peer.usbTypes}};
    } else {
        return Fault(r, 401, "unknown action");
    }
    r.outcome = "answered " + std::to_string(values.size()) + " values";
    r.body = Envelope(service, action, values);
    return r;
}

namespace {

// Keeps a record line one line: tab, line ends and the backslash are written as escapes.
std::string Field(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        // Escaping the backslash keeps the escapes unambiguous: a tab becomes "\t", while a real
        // backslash followed by t becomes "\\t".
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

}  // namespace

std::string SoapRecordLines(int seq, const SoapPeer& peer, const SoapResult& result)
{
    // One request line comes first, then one element line per parsed element in document order;
    // all of them carry seq so a reader can join them.
    std::string out = "request\t" + std::to_string(seq) + "\t" + Field(peer.label) + "\t" + Ipv4Text(peer.ip) + ":" +
                      std::to_string(peer.port) + "\t" + Field(result.action) + "\t" + std::to_string(result.status) +
                      "\n";
    for (const XmlElement& e : result.elements) {
        std::string attrs;
        for (const auto& [n, v] : e.attributes) {
            if (!attrs.empty()) attrs += ' ';
            // Attributes are joined as name=value with single spaces, and the whole string is
            // escaped as one field.
            attrs += n + "=" + v;
        }
        out += "element\t" + std::to_string(seq) + "\t" + std::to_string(e.depth) + "\t" + Field(e.prefix) + "\t" +
               Field(e.local) + "\t" + Field(e.ns) + "\t" + Field(attrs) + "\t" + Field(e.text) + "\n";
    }
    return out;
}

}  // namespace plcsim
