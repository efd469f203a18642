// Walks the chunks of a RIFF file; no length in it is trusted.
#include "engine/audio/wav.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatSize = 16;
constexpr uint32_t kPcm = 1;
constexpr uint32_t kHighestSampleRate = 384'000;

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// Lowest byte first: 44 AC in hex gives 0xAC44, which is 44100. The caller must keep the range
// within the bytes and the size within 4. The cast to uint8_t stops bytes from 0x80 up being
// extended as negative numbers.
uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

// Gives the body of the first chunk with that id as a view into the file. An absent chunk and an
// empty one look the same: both give an empty view.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
        const size_t body = at + kChunkHeaderSize;
        const size_t size = LittleEndian(file, at + id.size(), 4);
        // The loop's condition keeps the body within the file, so the subtraction cannot wrap,
        // while adding an unchecked size to the body could.
        Require(size <= file.size() - body, "the file is cut short");
        if (file.substr(at, id.size()) == id) return file.substr(body, size);
        // Chunks are padded to an even length: a body at 20 of size 5 puts the next header at 26.
        at = body + size + size % 2;
    }
    return {};
}

}  // namespace

platform::Sound DecodeWav(std::string_view bytes) {
    Require(bytes.size() >= kFileHeaderSize && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE",
            "not a WAV file");
    const std::string_view format = FindChunk(bytes, "fmt ");
    // Catches a missing chunk too. A longer one passes, and its extra bytes are ignored.
    Require(format.size() >= kFormatSize, "no format");
    const uint32_t encoding = LittleEndian(format, 0, 2);
    const uint32_t channels = LittleEndian(format, 2, 2);
    const uint32_t sampleRate = LittleEndian(format, 4, 4);
    const uint32_t bits = LittleEndian(format, 14, 2);
    Require(encoding == kPcm && channels == 1 && bits == 16, "not mono 16-bit PCM");
    Require(sampleRate > 0 && sampleRate <= kHighestSampleRate, "impossible sample rate");

    const std::string_view data = FindChunk(bytes, "data");
    platform::Sound sound{.sampleRate = static_cast<int>(sampleRate)};
    // An odd last byte is dropped: 7 bytes give 3 samples.
    sound.samples.resize(data.size() / 2);
    Require(!sound.samples.empty(), "no samples");
    static_assert(std::endian::native == std::endian::little, "the samples are copied as they are stored");
    std::memcpy(sound.samples.data(), data.data(), sound.samples.size() * sizeof(int16_t));
    return sound;
}

}  // namespace engine
