/*
 * Performs one GET with libcurl on the calling thread and turns the outcome into a response. The
 * easy handle is configured first, then driven through a multi handle, whose loop can look at the
 * stop token between steps. A failed transfer gives status 0 and curl's error text, without the
 * part of the body that had arrived.
 */
#include "engine/platform/http_transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace zestivo {
namespace {

constexpr size_t kMaxBodyBytes = 8 << 20;
constexpr long kMaxRedirects = 5;
constexpr int kStopCheckMilliseconds = 50;

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Returning less than count makes curl fail the transfer, so a body above 8 << 20 = 8,388,608
  // bytes ends in an error rather than a shortened text.
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

void Configure(CURL* transfer, const std::string& url, float timeoutSeconds, std::string& body) {
  curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
  // At least 1, because curl takes 0 as no timeout: 0.0004 seconds would be cut to 0.
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  // A name lookup that hangs must not hold up quitting.
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
  if (curl_multi_add_handle(driver.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(driver.get(), nullptr, 0, kStopCheckMilliseconds, nullptr);
  }
  int remaining = 0;
  const CURLMsg* outcome = curl_multi_info_read(driver.get(), &remaining);
  // Without a message the loop ended before the transfer did, as after a stop.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(driver.get(), transfer);
  return result;
}

}  // namespace

HttpResponse TransferOverHttp(const std::string& url, float timeoutSeconds, std::stop_token stop) {
  // A static is initialised once even when several threads arrive together, and later calls reuse
  // its result.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) return {.error = curl_easy_strerror(started)};

  HttpResponse response;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
  Configure(transfer.get(), url, timeoutSeconds, response.body);
  if (const CURLcode result = Perform(transfer.get(), stop); result != CURLE_OK) {
    return {.error = curl_easy_strerror(result)};
  }

  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  if (!response.Succeeded()) response.error = fmt::format("HTTP status {}", status);
  return response;
}

}  // namespace zestivo
