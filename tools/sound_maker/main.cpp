// sound_maker FOLDER: synthesises the game's sounds and music into that folder, normally assets/sounds.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "track.h"

namespace {

using namespace sound_maker;

// Lowest byte first, whatever the machine's own order: 300 in two bytes gives 44, then 1.
void PutLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// The size counts the body alone, not the id or itself. RIFF pads chunks of odd length; none is
// needed here, because the format has 16 bytes and each sample has 2. With three samples, the
// outer size is 4 + 24 + 14 = 42.
std::string Chunk(const char* id, const std::string& body) {
    std::string bytes = id;
    PutLittleEndian(bytes, body.size(), 4);
    return bytes + body;
}

std::string EncodeWav(const std::vector<std::int16_t>& samples) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;
    constexpr int kSampleBytes = 2;
    std::string format;
    PutLittleEndian(format, kPcm, 2);
    PutLittleEndian(format, kChannels, 2);
    PutLittleEndian(format, kSampleRate, 4);
    PutLittleEndian(format, kSampleRate * kSampleBytes, 4);
    PutLittleEndian(format, kSampleBytes, 2);
    PutLittleEndian(format, 8 * kSampleBytes, 2);
    std::string data;
    for (std::int16_t sample : samples) PutLittleEndian(data, static_cast<std::uint16_t>(sample), kSampleBytes);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "Usage: sound_maker FOLDER\nWrites the game's sounds into an existing folder.\n";
        return 2;
    }
    std::vector<Recipe> recipes = Effects();
    recipes.push_back(Music());
    // Stops at the first file that can't be written; those before it stay in the folder.
    for (const Recipe& recipe : recipes) {
        const auto path = std::filesystem::path(argv[1]) / (recipe.name + ".wav");
        std::ofstream file(path, std::ios::binary);
        // The flush brings out errors such as a full disk here. Left to the destructor, they would
        // go unnoticed.
        if (!(file << EncodeWav(recipe.track.Master(recipe.peak)) << std::flush)) {
            std::cerr << "Cannot write " << path << '\n';
            return 1;
        }
    }
    std::cout << "Wrote " << recipes.size() << " sounds\n";
}
