#include "platform/sdl/FfmpegMovie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace {

constexpr int kMaxWidth = 640, kMaxHeight = 480;

// The picture scaled down to fit 640 x 480 when larger, its shape kept.
void FitSize(int width, int height, int& outWidth, int& outHeight) {
    outWidth = width;
    outHeight = height;
    if (outWidth > kMaxWidth) {
        outHeight = std::max(1, outHeight * kMaxWidth / outWidth);
        outWidth = kMaxWidth;
    }
    if (outHeight > kMaxHeight) {
        outWidth = std::max(1, outWidth * kMaxHeight / outHeight);
        outHeight = kMaxHeight;
    }
}

}  // namespace

namespace platform {

struct FfmpegMovie::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    int width = 0, height = 0;
    AVPixelFormat outFormat = AV_PIX_FMT_RGB555;
    std::vector<uint16_t> pixels;
    bool flushing = false;
};

FfmpegMovie::FfmpegMovie() : m_(std::make_unique<State>()) {}

FfmpegMovie::~FfmpegMovie() {
    Close();
}

// Takes the next decoded picture of the video stream into m.frame; false at the end.
bool FfmpegMovie::DecodeNext() {
    State& m = *m_;
    for (;;) {
        const int r = avcodec_receive_frame(m.codec, m.frame);
        if (r == 0) return true;
        if (r != AVERROR(EAGAIN) || m.flushing) return false;
        if (av_read_frame(m.format, m.packet) < 0) {
            m.flushing = true;
            avcodec_send_packet(m.codec, nullptr);
            continue;
        }
        if (m.packet->stream_index == m.stream) avcodec_send_packet(m.codec, m.packet);
        av_packet_unref(m.packet);
    }
}

bool FfmpegMovie::Open(const char* path, bool is565) {
    Close();
    State& m = *m_;
    av_log_set_level(AV_LOG_QUIET);
    if (avformat_open_input(&m.format, path, nullptr, nullptr) != 0) return false;
    const AVCodec* decoder = nullptr;
    if (avformat_find_stream_info(m.format, nullptr) < 0 ||
        (m.stream = av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0)) < 0 ||
        !decoder) {
        Close();
        return false;
    }
    m.codec = avcodec_alloc_context3(decoder);
    if (!m.codec ||
        avcodec_parameters_to_context(m.codec, m.format->streams[m.stream]->codecpar) < 0 ||
        avcodec_open2(m.codec, decoder, nullptr) < 0 || m.codec->width <= 0 ||
        m.codec->height <= 0) {
        Close();
        return false;
    }
    FitSize(m.codec->width, m.codec->height, m.width, m.height);
    m.outFormat = is565 ? AV_PIX_FMT_RGB565 : AV_PIX_FMT_RGB555;
    m.pixels.assign(static_cast<size_t>(m.width) * m.height, 0);
    m.packet = av_packet_alloc();
    m.frame = av_frame_alloc();
    if (!m.packet || !m.frame) {
        Close();
        return false;
    }
    return true;
}

bool FfmpegMovie::Next(MovieFrame& out) {
    State& m = *m_;
    if (!m.codec || !DecodeNext()) return false;
    const auto source = static_cast<AVPixelFormat>(m.frame->format);
    m.scaler = sws_getCachedContext(m.scaler, m.frame->width, m.frame->height, source, m.width,
                                    m.height, m.outFormat, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m.scaler) return false;
    uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(m.pixels.data()), nullptr, nullptr, nullptr};
    int pitches[4] = {m.width * 2, 0, 0, 0};
    sws_scale(m.scaler, m.frame->data, m.frame->linesize, 0, m.frame->height, planes, pitches);

    const AVRational base = m.format->streams[m.stream]->time_base;
    int64_t pts = m.frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = 0;
    const int64_t startPts = m.format->streams[m.stream]->start_time;
    if (startPts != AV_NOPTS_VALUE) pts -= startPts;
    const int64_t ms = av_rescale_q(std::max<int64_t>(pts, 0), base, AVRational{1, 1000});
    out = {m.pixels.data(), m.width, m.height, m.width, static_cast<uint32_t>(ms)};
    av_frame_unref(m.frame);
    return true;
}

void FfmpegMovie::Close() {
    State& m = *m_;
    if (m.scaler) sws_freeContext(m.scaler);
    av_frame_free(&m.frame);
    av_packet_free(&m.packet);
    avcodec_free_context(&m.codec);
    avformat_close_input(&m.format);
    m = State{};
}

}  // namespace platform
