#include "backend/wireless/soap_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <mutex>

#include "backend/wireless/soap_xml_check.h"

namespace {

struct ReplySink {
    std::string* body;
    size_t limit;
};

// Returning less than asked makes libcurl fail the transfer: the body is bounded.
size_t CollectBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<ReplySink*>(user);
    const size_t bytes = size * count;
    if (bytes > sink->limit - sink->body->size())
        return 0;
    sink->body->append(data, bytes);
    return bytes;
}

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Four decimal numbers 0-255 without leading zeros, separated by single dots, nothing else.
bool IsDottedIpv4(std::string_view text)
{
    int parts = 0;
    while (parts < 4) {
        size_t digits = 0;
        unsigned value = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && digits < 3) {
            value = value * 10 + (text[digits] - '0');
            ++digits;
        }
        // "010" would be read as octal by some URL parsers.
        if (digits == 0 || value > 255 || (digits > 1 && text.front() == '0'))
            return false;
        text.remove_prefix(digits);
        ++parts;
        if (parts < 4) {
            if (text.empty() || text.front() != '.')
                return false;
            text.remove_prefix(1);
        }
    }
    return text.empty();
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

} // namespace

SoapTransportSettings& SoapTransport()
{
    static SoapTransportSettings settings;
    return settings;
}

std::string SoapEndpointUrl(std::string_view host, std::string_view port)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (!IsDottedIpv4(host) || port.empty() || error != std::errc() ||
        end != port.data() + port.size() || value == 0 || value > 65535)
        return {};
    if (SoapTransport().map_port != nullptr)
        value = SoapTransport().map_port(static_cast<uint16_t>(value));
    std::string url = "http://";
    url.append(host).append(":").append(std::to_string(value)).append("/soap/server_sa/");
    return url;
}

bool SoapPost(const std::string& url, std::string_view action, const std::string& envelope,
              std::string* reply)
{
    if (url.empty() || reply == nullptr)
        return false;
    reply->clear();
    InitCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return false;

    curl_slist* list = nullptr;
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    const std::string soap_action = "SOAPAction: \"" + std::string(action) + "\"";
    for (const char* line : {"Content-Type: text/xml; charset=\"UTF-8\"", soap_action.c_str(),
                             "Expect:"}) {
        curl_slist* grown = curl_slist_append(list, line);
        if (grown == nullptr) {
            curl_slist_free_all(list);
            return false;
        }
        list = grown;
    }
    headers.reset(list);

    const SoapTransportSettings& settings = SoapTransport();
    long connect_ms = settings.connect_timeout_ms;
    long total_ms = settings.total_timeout_ms;
    if (settings.deadline != std::chrono::steady_clock::time_point{}) {
        const long left = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                settings.deadline - std::chrono::steady_clock::now())
                                                .count());
        if (left <= 0)
            return false;
        connect_ms = std::min(connect_ms, left);
        total_ms = std::min(total_ms, left);
    }
    ReplySink sink{reply, settings.max_reply_bytes};
    CURL* c = curl.get();
    bool set = true;
    set &= curl_easy_setopt(c, CURLOPT_URL, url.c_str()) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_PROXY, "") == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_NOPROXY, "*") == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, connect_ms) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, total_ms) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_POST, 1L) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_POSTFIELDS, envelope.data()) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                            static_cast<curl_off_t>(envelope.size())) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, CollectBody) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    if (!set)
        return false;

    long status = 0;
    const bool ok = curl_easy_perform(c) == CURLE_OK &&
                    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
                    status == 200 && SoapIsWellFormedXml(*reply);
    if (!ok)
        reply->clear();
    return ok;
}
