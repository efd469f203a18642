// Binary records as files of the data folder. A record has `Encode()` and a static `Decode(bytes)`, and may have a
// static `Salvage(bytes)` that gives what a damaged file still holds or throws where it holds nothing.
// Reading, writing and deleting may be done from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

class Serializer {
public:
    enum class ReadResult {
        Read,
        Missing,
        Salvaged,  // damaged: what could be read of it is kept, and so is a copy of the file, which stays in place
        SetAside,  // unreadable: moved to NAME.damaged
    };
    template <class T>
    struct Loaded {
        T record;
        ReadResult result;
    };

    static void Init();
    static const std::string& GetPersistentDataPath();

    // Replaces the file in one step. On a failure it logs, leaves the old file whole and answers false.
    template <class T>
    static bool Serialize(const T& record, std::string_view fileName) {
        return Write(fileName, record.Encode());
    }

    // A missing file gives a fresh record. So does an unreadable one, which is logged and set aside. Of a damaged one
    // that the record can salvage, it gives what is left, and a copy is kept.
    template <class T>
    static T Deserialize(std::string_view fileName, bool logIfFileNotExists = false) {
        return Load<T>(fileName, logIfFileNotExists).record;
    }
    // The same, saying how the read went.
    template <class T>
    static Loaded<T> Load(std::string_view fileName, bool logIfFileNotExists = false) {
        Loaded<T> loaded{T{}, ReadResult::Missing};
        Decoder salvage;
        if constexpr (requires(std::string_view bytes) { T::Salvage(bytes); }) {
            salvage = [&loaded](std::string_view bytes) { loaded.record = T::Salvage(bytes); };
        }
        loaded.result = Read(
            fileName, logIfFileNotExists, [&loaded](std::string_view bytes) { loaded.record = T::Decode(bytes); },
            salvage);
        return loaded;
    }

    // Logs why a file can't be read, and moves it to NAME.damaged, where the next write leaves it whole.
    static void SetAsideUnreadable(std::string_view fileName, std::string_view problem);
    // Keeps a copy of a file that is partly unreadable but stays in use.
    static void KeepDamagedCopy(std::string_view fileName);

    static bool FileExistsAtPDP(std::string_view fileName);
    static bool FileExistsAtPath(const std::string& absolutePath);
    static bool FileExistsAtPath(const std::string& directoryPath, const std::string& fileName);

    // A missing file is no error.
    static void DeleteFileAtPDP(std::string_view fileName);
    static void DeleteFileAtPath(const std::string& absolutePath);
    static void DeleteFileAtPath(const std::string& directoryPath, const std::string& fileName);

private:
    using Decoder = std::function<void(std::string_view)>;

    static bool Write(std::string_view fileName, std::string_view bytes);
    static ReadResult Read(std::string_view fileName, bool logIfFileNotExists, const Decoder& decode,
                           const Decoder& salvage);
    // Whether the salvage found something to keep.
    static bool Salvage(std::string_view fileName, std::string_view bytes, std::string_view problem,
                        const Decoder& salvage);
};

}  // namespace Varnholt::Framework::Core
