// Running one libcurl transfer so that a request to stop is seen within a tenth of a second,
// whatever the network does: a transfer waiting on a silent server wakes that often to ask.
#pragma once

#include <curl/curl.h>

#include <functional>

namespace dravik {

// Runs `easy` through `multi` (which keeps its connections for the next transfer) until it ends
// or `go_on` answers false, which is asked at least every 100 ms; a stopped transfer answers
// CURLE_ABORTED_BY_CALLBACK, as one stopped by a progress callback does.
CURLcode perform_while(CURLM* multi, CURL* easy, const std::function<bool()>& go_on);

// The same for a transfer of its own, without connections kept.
CURLcode perform_while(CURL* easy, const std::function<bool()>& go_on);

}  // namespace dravik
