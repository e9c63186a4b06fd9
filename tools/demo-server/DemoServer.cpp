/*
 * Drives both listeners and their connections from one poll loop on one thread of control.
 * Received bytes go into a connection's PeerStream, whole messages come out of it into the game
 * logic, and the session's answers pass through ToWire into the unsent buffer, which Flush hands
 * to the socket. When that buffer reaches kMaxUnsent, answering and reading pause for that
 * connection while sending goes on. Read, Answer and Flush return false for a connection that is
 * finished, and the loop in Serve then closes and erases it.
 */
#include "demo-server/DemoServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "demo-server/MessageLog.h"

namespace {

constexpr int kPollMs = 50;
constexpr auto kWanderEvery = std::chrono::milliseconds(1000);
constexpr auto kWeatherEvery = std::chrono::minutes(1);

}  // namespace

DemoServer::DemoServer(uint16_t port, Log log)
    : log_(std::move(log)),
      game_logic_(static_cast<uint16_t>(port + 1)),
      nextWander_(std::chrono::steady_clock::now() + kWanderEvery),
      nextWeather_(std::chrono::steady_clock::now() + kWeatherEvery) {
    login_ = Listen(port);
    game_ = Listen(static_cast<uint16_t>(port + 1));
}

DemoServer::~DemoServer() {
    for (Connection& c : connections_) ::close(c.fd);
    if (login_ >= 0) ::close(login_);
    if (game_ >= 0) ::close(game_);
}

int DemoServer::Listen(uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    int yes = 1;
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The tests stop at the first failure, so a negative descriptor never reaches setsockopt.
    // SO_REUSEADDR must be set before bind to have effect; it lets a restarted server take the
    // port while old connections linger in TIME_WAIT.
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(fd, 8) != 0) {
        error_ = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

void DemoServer::Accept(int listener) {
    int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    // Accepting first and then closing takes the peer out of the listener's queue. Left there, it
    // would keep POLLIN set and make poll return at once in each round.
    if (connections_.size() >= kMaxConnections) {
        ::close(fd);
        log_("connection refused: too many open");
        return;
    }
    connections_.push_back(Connection{fd, {}, {}, {}});
    log_(listener == login_ ? "login connection" : "game connection");
}

bool DemoServer::Read(Connection& c) {
    uint8_t bytes[4096];
    ssize_t n = ::recv(c.fd, bytes, sizeof bytes, 0);
    if (n == 0) return false;
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    c.stream.Receive(bytes, static_cast<size_t>(n));
    return Answer(c);
}

bool DemoServer::Answer(Connection& c) {
    while (!c.Backlogged()) {
        PeerStream::Next next = c.stream.NextMessage(message_);
        if (next == PeerStream::Next::NeedMore) break;
        if (next == PeerStream::Next::Broken) {
            log_("unframeable stream, closing");
            return false;
        }
        log_(DescribeReceived(message_));
        game_logic_.OnMessage(c.session, message_);
        // Queueing after each message, not after the loop, lets Backlogged() count these answers
        // before the next message is taken.
        Queue(c);
    }
    return true;
}

void DemoServer::Queue(Connection& c) {
    for (PeerBytes& answer : c.session.out) {
        // ToWire runs once for each answer, in the order the game produced them. A partial send
        // therefore resumes from converted bytes and never converts an answer again.
        PeerBytes wire = c.stream.ToWire(std::move(answer));
        c.unsent.insert(c.unsent.end(), wire.begin(), wire.end());
    }
    c.session.out.clear();
}

bool DemoServer::Flush(Connection& c) {
    Queue(c);
    while (!c.unsent.empty()) {
        ssize_t n = ::send(c.fd, c.unsent.data(), c.unsent.size(), MSG_NOSIGNAL);
        // A full socket buffer or an interrupted call keeps the connection open with the rest
        // still in unsent; other errors end it.
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        c.unsent.erase(c.unsent.begin(), c.unsent.begin() + n);
    }
    return true;
}

size_t DemoServer::Unsent() const {
    size_t total = 0;
    for (const Connection& c : connections_) total += c.unsent.size();
    return total;
}

void DemoServer::Run(const std::atomic<bool>& stop) {
    while (!stop && Serve(kPollMs)) {
    }
}

bool DemoServer::Serve(int waitMs) {
    // Slots 0 and 1 are the listeners; connections follow in list order, which the index in the
    // loop below relies on.
    fds_.assign({{login_, POLLIN, 0}, {game_, POLLIN, 0}});
    for (const Connection& c : connections_) {
        // A backlogged connection is not read; the program's own sends then wait in the kernel.
        const int read = c.Backlogged() ? 0 : POLLIN;
        fds_.push_back({c.fd, static_cast<short>(read | (c.unsent.empty() ? 0 : POLLOUT)), 0});
    }
    if (::poll(fds_.data(), fds_.size(), waitMs) < 0 && errno != EINTR) return false;
    if (fds_[0].revents & POLLIN) Accept(login_);
    if (fds_[1].revents & POLLIN) Accept(game_);
    size_t i = 2;
    for (auto it = connections_.begin(); it != connections_.end(); ++i) {
        // A connection accepted in this round sits at the list's end without a slot, so it gets no
        // events and is first read in the next round.
        const short events = i < fds_.size() && fds_[i].fd == it->fd ? fds_[i].revents : 0;
        // What a backlog left unanswered comes first, then what has arrived since.
        bool open = Answer(*it);
        // The backlog is tested again because Answer may just have filled it.
        if (open && !it->Backlogged() && (events & (POLLIN | POLLHUP | POLLERR))) open = Read(*it);
        if (open) open = Flush(*it);
        if (!open) {
            log_("connection closed");
            ::close(it->fd);
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= nextWander_) {
        // Adding the interval to the due time, not to now, keeps the schedule. If a round comes at
        // 3200 ms for a change due at 1000, the next due time is 2000, and later rounds catch up
        // one change at a time.
        nextWander_ += kWanderEvery;
        Tell(&DemoGame::Wander);
    }
    if (now >= nextWeather_) {
        nextWeather_ += kWeatherEvery;
        Tell(&DemoGame::ChangeWeather);
    }
    return true;
}

void DemoServer::Tell(void (DemoGame::*change)(std::vector<DemoSession*>&)) {
    std::vector<DemoSession*> sessions;
    for (Connection& c : connections_) sessions.push_back(&c.session);
    (game_logic_.*change)(sessions);
    for (Connection& c : connections_) Flush(c);
}
