#include "platform/curl_perform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace dravik {

namespace {

constexpr int wake_ms = 100;

}  // namespace

long whole_seconds(std::chrono::milliseconds limit) {
    return std::max(1L, static_cast<long>((limit.count() + 999) / 1000));
}

std::size_t write_to_sink(char* data, std::size_t size, std::size_t count, void* state) {
    auto& sink = *static_cast<bounded_sink*>(state);
    const std::size_t bytes = size * count;
    if (bytes > sink.cap - sink.received) {
        sink.over_cap = true;
        return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
    }
    sink.received += bytes;
    if (sink.text) {
        sink.text->append(data, bytes);
        return bytes;
    }
    errno = 0;
    const std::size_t written = std::fwrite(data, 1, bytes, sink.file);
    if (written != bytes) sink.write_errno = errno ? errno : EIO;
    return written;
}

std::string size_text(std::uint64_t bytes) {
    if (bytes >= (1ULL << 20) && bytes % (1ULL << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

std::string transfer_failure_text(CURL* easy, CURLcode code, const bounded_sink* sink) {
    if (sink && sink->over_cap) return "It is larger than the limit of " + size_text(sink->cap) + ".";
    if (sink && sink->write_errno) return std::strerror(sink->write_errno);
    std::string text = curl_easy_strerror(code);
    long os_error = 0;
    if ((code == CURLE_COULDNT_CONNECT || code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR) &&
        curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &os_error) == CURLE_OK && os_error != 0)
        text += " (" + std::string(std::strerror(static_cast<int>(os_error))) + ")";
    return text;
}

CURLcode perform_while(CURLM* multi, CURL* easy, const std::function<bool()>& go_on, curl_socket_t* kept) {
    if (kept) *kept = CURL_SOCKET_BAD;
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    for (bool finished = false; !finished;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                result = message->data.result;
                finished = true;
            }
        }
        if (finished) break;
        if (!go_on()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, wake_ms, nullptr);
    }
    // Asked before the handle leaves: only while it belongs to `multi` does it name the connection
    // `multi` kept for it.
    if (kept && curl_easy_getinfo(easy, CURLINFO_ACTIVESOCKET, kept) != CURLE_OK) *kept = CURL_SOCKET_BAD;
    curl_multi_remove_handle(multi, easy);
    return result;
}

CURLcode perform_while(CURL* easy, const std::function<bool()>& go_on) {
    const std::unique_ptr<CURLM, multi_cleanup> multi(curl_multi_init());
    if (!multi) return CURLE_FAILED_INIT;
    return perform_while(multi.get(), easy, go_on);
}

}  // namespace dravik
