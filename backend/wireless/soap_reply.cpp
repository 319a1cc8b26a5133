#include "backend/wireless/soap_reply.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view kWepPassphrase = "NewWEPPassphrase";
constexpr std::string_view kWepKey = "NewWEPKey";

// Unescaped texts and texts copied as they stand.
enum class Take { AsIs, Unescaped };

// The value as it goes into its field: up to its first zero, unescaped when asked.
std::string FieldValue(std::string_view value, Take how)
{
    if (how == Take::Unescaped)
        return SoapUnescape(value);
    return std::string(value.substr(0, value.find('\0')));
}

// Fills one field with the value of one element, whole; absent elements leave
// it alone. A value too long for the field is noted in fit (the first one only)
// and leaves the field alone too.
void TakeValue(std::string_view body, std::string_view element, char* field, size_t width,
               Take how, SoapFit& fit)
{
    if (!fit.fits())
        return;
    const auto value = SoapExtractValue(body, element);
    if (!value)
        return;
    const std::string text = FieldValue(*value, how);
    if (!SoapFillField(field, width, text))
        fit = SoapFit{std::string(element), text.size(), width};
}

template <size_t N>
void TakeValue(std::string_view body, std::string_view element, char (&field)[N], Take how,
               SoapFit& fit)
{
    TakeValue(body, element, field, N, how, fit);
}

// The key is looked for only when the passphrase was there; the key decides the length text.
template <size_t KeyN, size_t LenN, size_t PassN>
SoapFit TakeWepKeys(std::string_view body, char (&passphrase)[PassN], char (&key)[KeyN],
                    char (&length)[LenN])
{
    SoapFit fit;
    if (!SoapExtractValue(body, kWepPassphrase))
        return fit;
    TakeValue(body, kWepPassphrase, passphrase, Take::AsIs, fit);
    TakeValue(body, kWepKey, key, Take::AsIs, fit);
    if (fit.fits()) {
        if (const auto value = SoapExtractValue(body, kWepKey))
            SoapFillField(length, LenN, SoapWepKeyLength(FieldValue(*value, Take::AsIs)));
    }
    return fit;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A decimal number with optional surrounding white space; nothing for any other text.
// Large values saturate instead of overflowing.
std::optional<long> ParseDecimal(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(value * 10 + (c - '0'), 1000000L);
    }
    return negative ? -value : value;
}

} // namespace

std::optional<std::string_view> SoapExtractValue(std::string_view body, std::string_view element)
{
    std::string open;
    open.reserve(element.size() + 2);
    open.append("<").append(element).append(">");
    const size_t start = body.find(open);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = body.substr(start + open.size());
    std::string close;
    close.reserve(element.size() + 3);
    close.append("</").append(element).append(">");
    const size_t end = rest.find(close);
    // A reply that opens the element and never closes it carries no value.
    if (end == std::string_view::npos)
        return std::nullopt;
    return rest.substr(0, end);
}

std::string SoapUnescape(std::string_view value)
{
    // The value ends at its first zero, as a text field would. The whole of it
    // is decoded before its length is judged: escapes take up to ten characters
    // for one, so a window of the escaped text would cut what fits.
    const size_t zero = value.find('\0');
    if (zero != std::string_view::npos)
        value = value.substr(0, zero);

    static constexpr struct {
        std::string_view from;
        char to;
    } kSequences[] = {
        {"&lt;", '<'},
        {"&gt;", '>'},
        {"&amp;quot;", '"'},  // before "&amp;": the longer sequence wins
        {"&amp;", '&'},
    };
    std::string out;
    out.reserve(value.size());
    size_t i = 0;
    while (i < value.size()) {
        bool decoded = false;
        for (const auto& seq : kSequences) {
            if (value.substr(i).starts_with(seq.from)) {
                out.push_back(seq.to);
                i += seq.from.size();
                decoded = true;
                break;
            }
        }
        if (!decoded)
            out.push_back(value[i++]);
    }
    return out;
}

const char* SoapWepKeyLength(std::string_view key)
{
    return key.size() > 25 ? "128" : "64";
}

void SoapCopyField(char* field, size_t width, std::string_view text)
{
    if (field == nullptr || width == 0)
        return;
    const size_t zero = text.find('\0');
    if (zero != std::string_view::npos)
        text = text.substr(0, zero);
    const size_t len = std::min(text.size(), width - 1);
    std::memcpy(field, text.data(), len);
    field[len] = '\0';
}

bool SoapFillField(char* field, size_t width, std::string_view text)
{
    if (field == nullptr)
        return false;
    text = text.substr(0, text.find('\0'));
    if (text.size() > width)
        return false;
    std::memcpy(field, text.data(), text.size());
    if (text.size() < width)
        field[text.size()] = '\0';
    return true;
}

SoapFit SoapFillRouterInfo(std::string_view body, RouterRecord& record)
{
    SoapFit fit;
    TakeValue(body, "NewSSID", record.ssid, Take::Unescaped, fit);
    TakeValue(body, "NewBasicEncryptionModes", record.basic_encryption, Take::AsIs, fit);
    TakeValue(body, "NewWEPAuthType", record.wep_auth_type, Take::AsIs, fit);
    TakeValue(body, "NewWLANMACAddress", record.wlan_mac, Take::AsIs, fit);
    return fit;
}

SoapFit SoapFillRouterWepKeys(std::string_view body, RouterRecord& record)
{
    return TakeWepKeys(body, record.wep_passphrase, record.wep_key, record.wep_key_length);
}

SoapFit SoapFillRouterWpaKeys(std::string_view body, RouterRecord& record)
{
    SoapFit fit;
    TakeValue(body, "NewWPAPassphrase", record.wpa_passphrase, Take::Unescaped, fit);
    return fit;
}

void SoapFillRouterModel(std::string_view body, RouterRecord& record)
{
    const auto value = SoapExtractValue(body, "ModelName");
    if (!value)
        return;
    // Only shown: a long name is cut to the field rather than failing the search.
    const std::string text = FieldValue(*value, Take::Unescaped);
    SoapFillField(record.model_name, sizeof record.model_name,
                  std::string_view(text).substr(0, sizeof record.model_name));
}

SoapFit SoapFillWirelessInfo(std::string_view body, WirelessReadBlock& block)
{
    SoapFit fit;
    TakeValue(body, "NewSSID", block.ssid, Take::Unescaped, fit);
    TakeValue(body, "NewBasicEncryptionModes", block.basic_encryption, Take::AsIs, fit);
    TakeValue(body, "NewWLANMACAddress", block.wlan_mac, Take::AsIs, fit);
    TakeValue(body, "NewRegion", block.region, Take::Unescaped, fit);
    TakeValue(body, "NewWEPAuthType", block.wep_auth_type, Take::Unescaped, fit);
    return fit;
}

SoapFit SoapFillWirelessWepKeys(std::string_view body, WirelessReadBlock& block)
{
    return TakeWepKeys(body, block.wep_passphrase, block.wep_key, block.wep_key_length);
}

SoapFit SoapFillWirelessWpaKeys(std::string_view body, WirelessReadBlock& block)
{
    SoapFit fit;
    TakeValue(body, "NewWPAPassphrase", block.wpa_passphrase, Take::Unescaped, fit);
    return fit;
}

void SoapSplitFolder(std::string_view value, SharedFolderEntry& entry)
{
    // Parts 1-7 in the order of the value, then everything after the seventh "*".
    const struct {
        char* field;
        size_t width;
    } places[] = {
        {entry.part1, sizeof entry.part1}, {entry.part2, sizeof entry.part2},
        {entry.part3, sizeof entry.part3}, {entry.part4, sizeof entry.part4},
        {entry.part5, sizeof entry.part5}, {entry.part6, sizeof entry.part6},
        {entry.part7, sizeof entry.part7}, {entry.rest, sizeof entry.rest},
    };
    std::memset(&entry, 0, sizeof entry);
    constexpr size_t kLast = std::size(places) - 1;
    for (size_t i = 0; i < kLast; ++i) {
        const size_t star = value.find('*');
        if (star == std::string_view::npos) {
            SoapCopyField(places[i].field, places[i].width, value);
            return;
        }
        SoapCopyField(places[i].field, places[i].width, value.substr(0, star));
        value.remove_prefix(star + 1);
    }
    SoapCopyField(places[kLast].field, places[kLast].width, value);
}

bool SoapFillSharedFolders(std::string_view body, SharedFolderTable& table)
{
    table.count = 0;
    std::memset(table.entries, 0, sizeof table.entries);

    const auto code_text = SoapExtractValue(body, "ResponseCode");
    const auto code = code_text ? ParseDecimal(*code_text) : std::nullopt;
    if (!code || *code != 0)
        return false;

    long count = 0;
    if (const auto number = SoapExtractValue(body, "NetworkFolderNumber"))
        count = ParseDecimal(*number).value_or(0);
    count = std::clamp(count, 0L, static_cast<long>(PIPE_MAX_SHARED_FOLDERS));
    table.count = static_cast<uint32_t>(count);

    for (long i = 0; i < count; ++i) {
        char element[48];
        std::snprintf(element, sizeof element, "NetworkFolder%ld", i);
        const auto value = SoapExtractValue(body, element);
        if (!value)
            continue;
        SharedFolderEntry entry;
        SoapSplitFolder(*value, entry);
        std::memcpy(table.entries[i], &entry, sizeof entry);
    }
    return true;
}

void SoapFillUsbTypes(std::string_view body, char (&text)[USB_TYPES_TEXT_SIZE])
{
    if (const auto value = SoapExtractValue(body, "USBTypeList"))
        SoapCopyField(text, *value);
}
