#include "platform/sdl/FfmpegMovie.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Audio.h"
#include "platform/sdl/FfmpegLibraries.h"

namespace {

constexpr int kMaxWidth = 640, kMaxHeight = 480;
// A frame's length when the file tells no frame rate: 25 frames a second.
constexpr uint32_t kDefaultFrameMs = 40;
constexpr int64_t kLongestFrameMs = 1000;

// How long a frame of the video stream lasts at its frame rate, 1 ms to a second.
uint32_t FrameMsOf(const platform::FfmpegLibraries& ff, AVFormatContext* format, AVStream* stream) {
    const AVRational rate = ff.av_guess_frame_rate(format, stream, nullptr);
    if (rate.num <= 0 || rate.den <= 0) return kDefaultFrameMs;
    return static_cast<uint32_t>(std::clamp<int64_t>(
        ff.av_rescale_rnd(1000, rate.den, rate.num, AV_ROUND_NEAR_INF), 1, kLongestFrameMs));
}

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

// One sample of a decoded sound frame on the scale of signed 16 bits.
float SampleAt(const platform::FfmpegLibraries& ff, const AVFrame& frame, int channel, int index) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const int bytes = ff.av_get_bytes_per_sample(format);
    const int channels = frame.ch_layout.nb_channels;
    const uint8_t* p =
        ff.av_sample_fmt_is_planar(format)
            ? frame.extended_data[channel] + static_cast<size_t>(index) * bytes
            : frame.extended_data[0] + (static_cast<size_t>(index) * channels + channel) * bytes;
    switch (ff.av_get_packed_sample_fmt(format)) {
        case AV_SAMPLE_FMT_U8:
            return (static_cast<float>(*p) - 128.0f) * 256.0f;
        case AV_SAMPLE_FMT_S16:
            return *reinterpret_cast<const int16_t*>(p);
        case AV_SAMPLE_FMT_S32:
            return static_cast<float>(*reinterpret_cast<const int32_t*>(p)) / 65536.0f;
        case AV_SAMPLE_FMT_S64:
            return static_cast<float>(*reinterpret_cast<const int64_t*>(p) >> 48);
        case AV_SAMPLE_FMT_FLT:
            return *reinterpret_cast<const float*>(p) * 32768.0f;
        case AV_SAMPLE_FMT_DBL:
            return static_cast<float>(*reinterpret_cast<const double*>(p) * 32768.0);
        default:
            return 0.0f;
    }
}

int16_t ToSample(float v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
}

}  // namespace

namespace platform {

// Turns decoded sound of any rate, channel count and sample format into stereo 16-bit frames at
// the output's rate: a mono stream goes to both sides, of more channels the first two play, and
// the rate changes by linear interpolation across the frames' borders.
class SoundConverter {
public:
    void Convert(const FfmpegLibraries& ff, const AVFrame& frame, std::vector<int16_t>& out) {
        const int n = frame.nb_samples;
        const int channels = frame.ch_layout.nb_channels;
        if (n <= 0 || channels <= 0 || frame.sample_rate <= 0) return;
        const int right = channels > 1 ? 1 : 0;
        const double step = static_cast<double>(frame.sample_rate) / kAudioOutputRate;
        if (!started_) {
            started_ = true;
            position_ = 1.0;  // the first output frame is the first input frame
        }
        // Input frame i of this call is at position i + 1; position 0 is the last one before.
        const auto at = [&](int i, int channel) {
            if (i == 0) return channel == 0 ? lastLeft_ : lastRight_;
            return SampleAt(ff, frame, channel == 0 ? 0 : right, i - 1);
        };
        while (position_ < n) {
            const int i = static_cast<int>(position_);
            const auto f = static_cast<float>(position_ - i);
            for (int c = 0; c < 2; ++c) {
                const float a = at(i, c), b = at(i + 1, c);
                out.push_back(ToSample(a + (b - a) * f));
            }
            position_ += step;
        }
        position_ -= n;
        lastLeft_ = SampleAt(ff, frame, 0, n - 1);
        lastRight_ = SampleAt(ff, frame, right, n - 1);
    }

private:
    bool started_ = false;
    double position_ = 0.0;
    float lastLeft_ = 0.0f, lastRight_ = 0.0f;
};

struct FfmpegMovie::State {
    // Set once the libraries are open; nothing else is made before.
    const FfmpegLibraries* ff = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    int width = 0, height = 0;
    uint32_t frameMs = kDefaultFrameMs;
    AVPixelFormat outFormat = AV_PIX_FMT_RGB555;
    std::vector<uint16_t> pixels;
    bool flushing = false;
    // The sound stream; soundCodec is null for a silent movie or one whose sound cannot be read.
    AVCodecContext* soundCodec = nullptr;
    AVFrame* soundFrame = nullptr;
    int soundStream = -1;
    SoundConverter converter;
    std::vector<int16_t> sound;  // decoded since the last frame given out
};

FfmpegMovie::FfmpegMovie() : m_(std::make_unique<State>()) {}

FfmpegMovie::~FfmpegMovie() {
    Close();
}

// Takes the next decoded picture of the video stream into m.frame; false at the end.
bool FfmpegMovie::DecodeNext() {
    State& m = *m_;
    const FfmpegLibraries& ff = *m.ff;
    for (;;) {
        const int r = ff.avcodec_receive_frame(m.codec, m.frame);
        if (r == 0) return true;
        if (r != AVERROR(EAGAIN) || m.flushing) return false;
        if (ff.av_read_frame(m.format, m.packet) < 0) {
            m.flushing = true;
            ff.avcodec_send_packet(m.codec, nullptr);
            DecodeSound(nullptr);
            continue;
        }
        if (m.packet->stream_index == m.stream) ff.avcodec_send_packet(m.codec, m.packet);
        if (m.packet->stream_index == m.soundStream) DecodeSound(m.packet);
        ff.av_packet_unref(m.packet);
    }
}

// Opens the best sound stream; the movie stays silent when there is none or it cannot be decoded.
void FfmpegMovie::OpenSound() {
    State& m = *m_;
    const FfmpegLibraries& ff = *m.ff;
    const AVCodec* decoder = nullptr;
    const int stream =
        ff.av_find_best_stream(m.format, AVMEDIA_TYPE_AUDIO, -1, m.stream, &decoder, 0);
    if (stream < 0 || !decoder) return;
    m.soundCodec = ff.avcodec_alloc_context3(decoder);
    m.soundFrame = ff.av_frame_alloc();
    if (!m.soundCodec || !m.soundFrame ||
        ff.avcodec_parameters_to_context(m.soundCodec, m.format->streams[stream]->codecpar) < 0 ||
        ff.avcodec_open2(m.soundCodec, decoder, nullptr) < 0) {
        ff.avcodec_free_context(&m.soundCodec);
        ff.av_frame_free(&m.soundFrame);
        return;
    }
    m.soundStream = stream;
    m.sound.reserve(2u * kAudioOutputRate);  // a second: more than one frame's share
}

// Sends a packet of the sound stream (null: the end) and converts what comes out.
void FfmpegMovie::DecodeSound(const AVPacket* packet) {
    State& m = *m_;
    const FfmpegLibraries& ff = *m.ff;
    if (!m.soundCodec || ff.avcodec_send_packet(m.soundCodec, packet) < 0) return;
    while (ff.avcodec_receive_frame(m.soundCodec, m.soundFrame) == 0) {
        m.converter.Convert(ff, *m.soundFrame, m.sound);
        ff.av_frame_unref(m.soundFrame);
    }
}

bool FfmpegMovie::Open(const char* path, bool is565) {
    Close();
    State& m = *m_;
    // Without the libraries no movie opens, as when the file cannot be read.
    m.ff = OpenFfmpegLibraries();
    if (!m.ff) return false;
    const FfmpegLibraries& ff = *m.ff;
    ff.av_log_set_level(AV_LOG_QUIET);
    if (ff.avformat_open_input(&m.format, path, nullptr, nullptr) != 0) return false;
    const AVCodec* decoder = nullptr;
    if (ff.avformat_find_stream_info(m.format, nullptr) < 0 ||
        (m.stream = ff.av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0)) <
            0 ||
        !decoder) {
        Close();
        return false;
    }
    m.codec = ff.avcodec_alloc_context3(decoder);
    if (!m.codec ||
        ff.avcodec_parameters_to_context(m.codec, m.format->streams[m.stream]->codecpar) < 0 ||
        ff.avcodec_open2(m.codec, decoder, nullptr) < 0 || m.codec->width <= 0 ||
        m.codec->height <= 0) {
        Close();
        return false;
    }
    FitSize(m.codec->width, m.codec->height, m.width, m.height);
    m.frameMs = FrameMsOf(ff, m.format, m.format->streams[m.stream]);
    m.outFormat = is565 ? AV_PIX_FMT_RGB565 : AV_PIX_FMT_RGB555;
    m.pixels.assign(static_cast<size_t>(m.width) * m.height, 0);
    m.packet = ff.av_packet_alloc();
    m.frame = ff.av_frame_alloc();
    if (!m.packet || !m.frame) {
        Close();
        return false;
    }
    OpenSound();
    return true;
}

bool FfmpegMovie::Next(MovieFrame& out) {
    State& m = *m_;
    if (!m.codec) return false;
    const FfmpegLibraries& ff = *m.ff;
    m.sound.clear();
    if (!DecodeNext()) return false;
    const auto source = static_cast<AVPixelFormat>(m.frame->format);
    m.scaler =
        ff.sws_getCachedContext(m.scaler, m.frame->width, m.frame->height, source, m.width,
                                m.height, m.outFormat, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m.scaler) return false;
    uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(m.pixels.data()), nullptr, nullptr, nullptr};
    int pitches[4] = {m.width * 2, 0, 0, 0};
    ff.sws_scale(m.scaler, m.frame->data, m.frame->linesize, 0, m.frame->height, planes, pitches);

    const AVRational base = m.format->streams[m.stream]->time_base;
    int64_t pts = m.frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = 0;
    const int64_t startPts = m.format->streams[m.stream]->start_time;
    if (startPts != AV_NOPTS_VALUE) pts -= startPts;
    const int64_t ms = ff.av_rescale_q(std::max<int64_t>(pts, 0), base, AVRational{1, 1000});
    out = {m.pixels.data(),
           m.width,
           m.height,
           m.width,
           static_cast<uint32_t>(std::min<int64_t>(ms, UINT32_MAX)),
           m.frameMs,
           m.sound.data(),
           static_cast<uint32_t>(m.sound.size() / 2)};
    ff.av_frame_unref(m.frame);
    return true;
}

void FfmpegMovie::Close() {
    State& m = *m_;
    if (!m.ff) return;
    const FfmpegLibraries& ff = *m.ff;
    if (m.scaler) ff.sws_freeContext(m.scaler);
    ff.av_frame_free(&m.frame);
    ff.av_frame_free(&m.soundFrame);
    ff.avcodec_free_context(&m.soundCodec);
    ff.av_packet_free(&m.packet);
    ff.avcodec_free_context(&m.codec);
    ff.avformat_close_input(&m.format);
    m = State{};
}

}  // namespace platform
