/*
 * Moves encoded records between memory and the device's files, while the templates in the header
 * supply the typed decoding as callbacks. Read tries decode first, then salvage if decoding
 * throws, and sets the file aside when neither gives a record. A file error while writing becomes
 * a logged false instead of an exception.
 */
#include "core/save/storage/serializer.h"

#include <filesystem>

#include "core/save/record_files.h"
#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnholt::Framework::Core {
namespace {

Static<std::string> persistentDataPath;

}  // namespace

void Serializer::Init() {
    *persistentDataPath = Device().files->Folder();
}

const std::string& Serializer::GetPersistentDataPath() {
    // An empty path means Init has not run yet, so calling Init first is optional.
    if (persistentDataPath->empty()) Init();
    return *persistentDataPath;
}

// Only FileError is turned into false; another exception would reach the caller.
bool Serializer::Write(std::string_view fileName, std::string_view bytes) {
    try {
        Device().files->Write(fileName, bytes);
        return true;
    } catch (const platform::FileError& error) {
        Log::Error("[Serializer]: {}", error.what());
        return false;
    }
}

Serializer::ReadResult Serializer::Read(std::string_view fileName, bool logIfFileNotExists, const Decoder& decode,
                                        const Decoder& salvage) {
    const std::string path = Device().files->PathOf(fileName);
    std::optional<std::string> bytes;
    try {
        bytes = Device().files->Read(fileName);
        if (bytes) {
            decode(*bytes);
            return ReadResult::Read;
        }
    } catch (const std::runtime_error& error) {
        // If the file read itself threw, bytes is still empty and salvage is skipped.
        if (bytes && salvage && Salvage(fileName, *bytes, error.what(), salvage)) return ReadResult::Salvaged;
        SetAsideUnreadable(fileName, error.what());
        return ReadResult::SetAside;
    }
    // Reached only when the read gave no bytes, since a decoded file returns inside the try.
    if (logIfFileNotExists) Log::Warning("File at path : \"{}\" does not exist.", path);
    return ReadResult::Missing;
}

bool Serializer::Salvage(std::string_view fileName, std::string_view bytes, std::string_view problem,
                         const Decoder& salvage) {
    try {
        salvage(bytes);
    } catch (const std::runtime_error&) {
        // Nothing could be kept, so Read goes on to set the file aside.
        return false;
    }
    Log::Error("[Serializer]: {} is damaged: {}. What could be read of it is kept.", Device().files->PathOf(fileName),
               problem);
    KeepDamagedCopy(fileName);
    return true;
}

void Serializer::SetAsideUnreadable(std::string_view fileName, std::string_view problem) {
    KeepAside(Device().files->PathOf(fileName), problem, [fileName] { return Device().files->SetAside(fileName); });
}

void Serializer::KeepDamagedCopy(std::string_view fileName) {
    // No problem text is passed, because Salvage logs the problem before it calls this.
    KeepAside(Device().files->PathOf(fileName), {}, [fileName] { return Device().files->CopyAside(fileName); });
}

bool Serializer::FileExistsAtPDP(std::string_view fileName) {
    return Device().files->Exists(fileName);
}

bool Serializer::FileExistsAtPath(const std::string& absolutePath) {
    return platform::PathExists(absolutePath);
}

bool Serializer::FileExistsAtPath(const std::string& directoryPath, const std::string& fileName) {
    // Joining follows std::filesystem: an absolute fileName replaces the directory, so on POSIX
    // "/a" and "/b.txt" give "/b.txt".
    return FileExistsAtPath(std::filesystem::path(directoryPath) / fileName);
}

void Serializer::DeleteFileAtPDP(std::string_view fileName) {
    Device().files->Delete(fileName);
}

void Serializer::DeleteFileAtPath(const std::string& absolutePath) {
    // A missing path only makes remove return false, which is ignored; other failures throw
    // filesystem_error.
    std::filesystem::remove(absolutePath);
}

void Serializer::DeleteFileAtPath(const std::string& directoryPath, const std::string& fileName) {
    DeleteFileAtPath(std::filesystem::path(directoryPath) / fileName);
}

}  // namespace Varnholt::Framework::Core
