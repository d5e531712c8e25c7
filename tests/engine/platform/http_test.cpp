/*
 * Runs HTTP fetches against a small server on the loopback address and checks the results and
 * their timing. The server answers one visitor from its own thread, while the test thread runs
 * engine frames until the callback delivers the response on that same test thread. A server
 * without an answer never accepts, so a request to it connects and then hangs, which serves the
 * tests of timeouts and of quitting.
 */
#include "engine/platform/http.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

/// Gives its first visitor a fixed answer. Without one it lets visitors connect and says nothing.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::optional<std::string> answer) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    auto* address = reinterpret_cast<sockaddr*>(&_address);
    socklen_t length = sizeof(_address);
    // The port is left at zero, so the system picks a free one, and getsockname writes it back for
    // Url to use.
    EXPECT_EQ(bind(_socket, address, length), 0);
    EXPECT_EQ(listen(_socket, 1), 0);
    getsockname(_socket, address, &length);
    if (answer) _thread = std::thread([this, answer] { Answer(*answer); });
  }
  ~LoopbackServer() {
    // Shutdown comes first to wake a thread that still waits in accept, or join would hang; the
    // socket is closed last, when no thread uses it.
    shutdown(_socket, SHUT_RDWR);
    if (_thread.joinable()) _thread.join();
    close(_socket);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(_address.sin_port)); }

 private:
  void Answer(const std::string& answer) const {
    const int visitor = accept(_socket, nullptr, nullptr);
    char request[4096];
    // If the client hangs up during a long answer, MSG_NOSIGNAL makes send fail instead of ending
    // the tests with SIGPIPE.
    if (recv(visitor, request, sizeof(request), 0) > 0) send(visitor, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(visitor);
  }

  int _socket;
  sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::thread _thread;
};

class HttpTest : public EngineTest {
 protected:
  HttpTest() { Http::AnswerWith(nullptr); }

  HttpResponse Fetch(const std::string& url, float timeoutSeconds = 30) {
    std::vector<HttpResponse> responses;
    const auto record = [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      responses.push_back(response);
    };
    Http::Fetch(url, record, timeoutSeconds);
    // The callback may not run inside the call itself, even for a failure that is known at once.
    EXPECT_TRUE(responses.empty());
    Eventually([&] {
      RunFrames(2);
      return !responses.empty();
    });
    EXPECT_EQ(responses.size(), 1);
    return responses.at(0);
  }
};

TEST_F(HttpTest, DeliversTheBodyInALaterFrame) {
  const LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nNZ");

  const HttpResponse response = Fetch(server.Url());

  EXPECT_TRUE(response.Succeeded()) << response.error;
  EXPECT_EQ(response.body, "NZ");
}

TEST_F(HttpTest, ReportsEveryFailureAsOne) {
  const TemporaryFolder folder;
  const std::string localFile = "file://" + folder.Write("secret", "secret").string();
  const std::string answers[] = {
      "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n",
      "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\ncut",
      "HTTP/1.1 302 Found\r\nLocation: " + localFile + "\r\nContent-Length: 0\r\n\r\n",
      "HTTP/1.1 200 OK\r\n\r\n" + std::string(9 << 20, 'x'),
  };
  std::vector<HttpResponse> responses = {Fetch(localFile)};
  // The temporary server lives until the end of the whole expression, so it outlasts its fetch.
  // The local file comes first in the list, which puts the 404 at index 1.
  for (const std::string& answer : answers) responses.push_back(Fetch(LoopbackServer(answer).Url()));

  for (const HttpResponse& response : responses) {
    EXPECT_FALSE(response.Succeeded());
    EXPECT_NE(response.error, "");
    EXPECT_EQ(response.body, "");
  }
  EXPECT_EQ(responses[1].status, 404);
}

TEST_F(HttpTest, GivesUpOnASilentServer) {
  const LoopbackServer server(std::nullopt);

  EXPECT_THAT(Fetch(server.Url(), 0.2f).error, testing::HasSubstr("Timeout"));
}

TEST(HttpQuitTest, NeitherFramesNorQuittingWaitForARequest) {
  const LoopbackServer server(std::nullopt);
  const SystemClock clock;
  const double start = clock.Seconds();
  {
    // The inner scope ends the engine before the time is taken, so a quit that waited out the
    // request's 60 seconds would break the limit of 10.
    Engine engine(clock, {});
    Http::Fetch(
        server.Url(), [](const HttpResponse&) { ADD_FAILURE(); }, 60);
    while (clock.Seconds() < start + 0.1) engine.RunFrame();
  }

  EXPECT_LT(clock.Seconds() - start, 10);
}

}  // namespace
}  // namespace zestivo
