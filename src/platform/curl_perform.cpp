#include "platform/curl_perform.h"

#include <algorithm>

namespace dravik {

namespace {

constexpr int wake_ms = 100;

}  // namespace

long whole_seconds(std::chrono::milliseconds limit) {
    return std::max(1L, static_cast<long>((limit.count() + 999) / 1000));
}

std::size_t write_to_file(char* data, std::size_t size, std::size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

CURLcode perform_while(CURLM* multi, CURL* easy, const std::function<bool()>& go_on) {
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
    curl_multi_remove_handle(multi, easy);
    return result;
}

CURLcode perform_while(CURL* easy, const std::function<bool()>& go_on) {
    const std::unique_ptr<CURLM, multi_cleanup> multi(curl_multi_init());
    if (!multi) return CURLE_FAILED_INIT;
    return perform_while(multi.get(), easy, go_on);
}

}  // namespace dravik
