// Binary records as files of the data folder. A record has `Encode()` and a static `Decode(bytes)`.
// Reading, writing and deleting may be done from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

class Serializer {
public:
    static void Init();
    static const std::string& GetPersistentDataPath();

    // Replaces the file in one step. On a failure it logs, leaves the old file whole and answers false.
    template <class T>
    static bool Serialize(const T& record, std::string_view fileName) {
        return Write(fileName, record.Encode());
    }

    // A missing file gives a fresh record. So does an unreadable one, which is logged and set aside.
    template <class T>
    static T Deserialize(std::string_view fileName, bool logIfFileNotExists = false) {
        T record{};
        Read(fileName, logIfFileNotExists, [&record](std::string_view bytes) { record = T::Decode(bytes); });
        return record;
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
    static bool Write(std::string_view fileName, std::string_view bytes);
    static void Read(std::string_view fileName, bool logIfFileNotExists,
                     const std::function<void(std::string_view)>& decode);
};

}  // namespace Varnholt::Framework::Core
