#include "platform/url_download.h"

#include <curl/curl.h>
// Only for the names of the verification results the library reports; nothing of it is linked.
#include <openssl/x509_vfy.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/curl_perform.h"

namespace dravik {

namespace {

using clock = std::chrono::steady_clock;

download_result failure(std::string error) { return {false, false, std::move(error), {}, {}}; }

std::string lower_ascii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "5 s", "0.7 s": a limit as a message names it.
std::string seconds_text(std::chrono::milliseconds limit) {
    const long long ms = limit.count();
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
    return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) + " s";
}

// What the bytes of an answer are, as the answer's header names them.
struct answer_type {
    std::string media;  // "text/html", lower case; "" when the header names none
    std::string charset;
};

answer_type read_content_type(std::string_view header) {
    answer_type type;
    const std::size_t semicolon = header.find(';');
    type.media = lower_ascii(trimmed(header.substr(0, semicolon)));
    std::string_view rest = semicolon == std::string_view::npos ? std::string_view() : header.substr(semicolon + 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string_view parameter = trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos || lower_ascii(trimmed(parameter.substr(0, equals))) != "charset") continue;
        std::string_view value = trimmed(parameter.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        type.charset = std::string(trimmed(value));
    }
    return type;
}

// Text an editor of pages can open: any text, the kinds of XML pages are written in, and scripts
// and JSON sent under an application type. An answer that names no type is taken for a page, as
// a browser sniffs it.
bool is_page_type(const std::string& media) {
    return media.empty() || media.starts_with("text/") || media == "application/xhtml+xml" ||
           media == "application/xml" || media.ends_with("+xml") || media == "application/javascript" ||
           media == "application/ecmascript" || media == "application/x-javascript" || media == "application/json" ||
           media.ends_with("+json");
}

// Types that say only that the answer is bytes: servers send pages under them (a page under a
// name they do not know), so whether it is text is told by its first bytes.
bool names_no_kind(const std::string& media) {
    return media == "application/octet-stream" || media == "binary/octet-stream" || media == "application/unknown" ||
           media == "unknown/unknown" || media == "*/*";
}

// The bytes browsers look at to tell text from binary.
constexpr std::size_t sniffed_length = 1445;

// As browsers tell them: a byte-order mark makes text; else a control character other than tab,
// line feed, form feed, carriage return and escape makes binary.
bool looks_binary(std::string_view first) {
    if (first.starts_with("\xFE\xFF") || first.starts_with("\xFF\xFE") || first.starts_with("\xEF\xBB\xBF")) return false;
    return std::any_of(first.begin(), first.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x08 || byte == 0x0B || (byte >= 0x0E && byte <= 0x1A) || (byte >= 0x1C && byte <= 0x1F);
    });
}

// The answer's bytes on their way to the file, with what their header says they are; the type is
// read with the first bytes, so a picture is refused before it is fetched, and one sent under a
// type that names no kind once its first bytes show it.
struct page_sink {
    CURL* handle = nullptr;
    bounded_sink sink;
    bool typed = false;
    answer_type type;
    bool refused = false;
    bool sniffing = false;  // the type names no kind, and the first bytes have not told yet
    std::string sniffed;
    clock::time_point last_data = clock::now();

    bool check_type() {
        if (typed) return !refused;
        typed = true;
        const char* header = nullptr;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &header);
        type = read_content_type(header ? header : "");
        sniffing = names_no_kind(type.media);
        refused = !sniffing && !is_page_type(type.media);
        return !refused;
    }

    // Takes the answer's next bytes; false once its first bytes have shown it is no text.
    bool check_bytes(std::string_view bytes) {
        if (!sniffing) return true;
        sniffed.append(bytes.substr(0, sniffed_length - sniffed.size()));
        return sniffed.size() < sniffed_length || judge_sniffed();
    }

    // Tells by the bytes sniffed so far; at the answer's end they are all there are.
    bool judge_sniffed() {
        if (!sniffing) return !refused;
        sniffing = false;
        refused = looks_binary(sniffed);
        sniffed = std::string();
        return !refused;
    }
};

std::size_t write_page(char* data, std::size_t size, std::size_t count, void* destination) {
    auto& page = *static_cast<page_sink*>(destination);
    page.last_data = clock::now();
    if (!page.check_type() || !page.check_bytes(std::string_view(data, size * count))) return 0;
    return write_to_sink(data, size, count, &page.sink);
}

std::size_t note_header(char*, std::size_t size, std::size_t count, void* destination) {
    static_cast<page_sink*>(destination)->last_data = clock::now();
    return size * count;
}

// Why the server's certificate was not trusted, from the verification's own result.
std::string untrusted_because(long verify_result) {
    switch (verify_result) {
        case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN: return "it is signed by itself, not by an authority this system trusts";
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE: return "it is signed by an authority this system does not know";
        case X509_V_ERR_CERT_HAS_EXPIRED: return "it has expired";
        case X509_V_ERR_CERT_NOT_YET_VALID: return "it is not valid yet";
        case X509_V_ERR_CERT_REVOKED: return "it has been revoked";
        case X509_V_OK: return "it is made out to another server name";
        default: return "its check failed (verification result " + std::to_string(verify_result) + ")";
    }
}

// An answer the server gave instead of the page, in words that say what it means.
std::string refusal_text(long status) {
    const std::string code = " (the server answered " + std::to_string(status) + ")";
    switch (status) {
        case 401: return "The page needs a user name and password" + code + ".";
        case 407: return "The proxy needs a user name and password" + code + ".";
        case 403: return "The server does not allow this page to be fetched" + code + ".";
        case 404:
        case 410: return "There is no page at this address" + code + ".";
        default: break;
    }
    if (status >= 500) return "The server failed to give the page" + code + ".";
    return "The server did not give the page" + code + ".";
}

// Where a redirect led that was not followed, as far as the library tells it.
std::string redirect_target(CURL* h) {
    const char* target = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &target) == CURLE_OK && target) return target;
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &target) == CURLE_OK && target) return target;
    return "";
}

std::string failure_text(CURL* h, CURLcode code, const page_sink& page, std::chrono::milliseconds time_limit,
                         std::chrono::milliseconds whole_limit) {
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    long redirects = 0;
    curl_easy_getinfo(h, CURLINFO_REDIRECT_COUNT, &redirects);
    switch (code) {
        case CURLE_HTTP_RETURNED_ERROR: return refusal_text(status);
        case CURLE_PEER_FAILED_VERIFICATION: {
            long verify_result = X509_V_OK;
            curl_easy_getinfo(h, CURLINFO_SSL_VERIFYRESULT, &verify_result);
            return "The server's certificate is not trusted: " + untrusted_because(verify_result) + ".";
        }
        case CURLE_SSL_CONNECT_ERROR: return "No secure connection to the server could be made.";
        case CURLE_COULDNT_RESOLVE_HOST: return "No server of that name was found.";
        case CURLE_COULDNT_CONNECT: {
            long os_error = 0;
            curl_easy_getinfo(h, CURLINFO_OS_ERRNO, &os_error);
            return "The server could not be reached" +
                   (os_error ? " (" + std::string(std::strerror(static_cast<int>(os_error))) + ")" : std::string()) + ".";
        }
        case CURLE_URL_MALFORMAT: return "The address is not a web address that can be fetched.";
        case CURLE_UNSUPPORTED_PROTOCOL: {
            if (status >= 300 && status < 400) {
                const std::string target = redirect_target(h);
                return "The server sent the request on to " + (target.empty() ? "an address" : target) +
                       ", which is no web page: only http and https addresses are followed.";
            }
            return "Only web addresses (http:// or https://) can be opened.";
        }
        case CURLE_TOO_MANY_REDIRECTS: return "The server sent the request on more than 10 times.";
        case CURLE_BAD_CONTENT_ENCODING:
            return "The server sent the page in an encoding (Content-Encoding) that could not be decoded.";
        case CURLE_FILESIZE_EXCEEDED:
            return "It is larger than the limit of " + size_text(page.sink.cap) + ".";
        case CURLE_OPERATION_TIMEDOUT:
            return redirects == 0 && status == 0 ? "The server did not answer within " + seconds_text(time_limit) + "."
                                                 : "The page did not come whole within " + seconds_text(whole_limit) + ".";
        default: break;
    }
    if (page.refused)
        return "The address gives a file of type " + page.type.media + ", not a web page.";
    return transfer_failure_text(h, code, &page.sink);
}

}  // namespace

download_result download_url_to_file(const std::string& url, const std::string& path,
                                     std::chrono::milliseconds time_limit, const std::atomic<bool>* cancel,
                                     std::uint64_t size_limit) {
    curl_ptr handle(curl_easy_init());
    if (!handle) return failure("The transfer library could not be started.");
    file_ptr file(std::fopen(path.c_str(), "wb"));
    if (!file) return failure(path + ": " + std::strerror(errno));

    CURL* h = handle.get();
    if (time_limit.count() <= 0) time_limit = std::chrono::milliseconds(1);
    // A page that keeps coming is given many times the wait for a silent server, never forever.
    const std::chrono::milliseconds whole_limit = time_limit * 20;
    page_sink page;
    page.handle = h;
    page.sink.file = file.get();
    page.sink.cap = size_limit;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    // Every encoding the library can decode is offered and decoded; the size limit holds for the
    // decoded page, which the sink counts.
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(whole_limit.count()));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(time_limit.count()));
    // A declared size over the limit ends the transfer before any byte of it.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::uint64_t>(size_limit, INT64_MAX)));
    // Signals would reach the whole program; the time limit works without them.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write_page);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &page);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, note_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &page);

    bool stalled = false;
    const CURLcode code = perform_while(h, [&] {
        if (clock::now() - page.last_data > time_limit) {
            stalled = true;
            return false;
        }
        return !cancel || !cancel->load();
    });
    const bool flushed = std::fflush(file.get()) == 0;
    if (code == CURLE_ABORTED_BY_CALLBACK && stalled)
        return failure("No data came from the server for " + seconds_text(time_limit) + ".");
    if (code == CURLE_ABORTED_BY_CALLBACK) return {false, true, "Cancelled.", {}, {}};
    if (code != CURLE_OK) return failure(failure_text(h, code, page, time_limit, whole_limit));
    if (!flushed || std::ferror(file.get())) return failure(path + ": " + std::strerror(errno));
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // Only a redirect without a Location header stops on a 3xx: its body is no page.
    if (status >= 300 && status < 400) return failure(std::to_string(status) + " redirect without a new address");
    // An empty answer wrote nothing, so its type is read here; a short one of no kind is told by
    // the bytes it has.
    if (!page.check_type() || !page.judge_sniffed())
        return failure("The address gives a file of type " + page.type.media + ", not a web page.");
    download_result done{true, false, "", url, page.type.charset, page.type.media};
    const char* effective = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) done.final_address = effective;
    return done;
}

}  // namespace dravik
