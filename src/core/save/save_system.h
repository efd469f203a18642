// Described records as readable files, NAME.json in the data folder, apart from the save file. A file is replaced in
// one step, and operations take effect in the order they were called. They are RecordFiles: once the save is loaded,
// a write is what a read gives at once, and reaches its file after the save file that carries it.
#pragma once

#include <functional>

#include "core/async/task.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework::Core {

// The plain calls throw platform::FileError (a failing disk, a name that leads out of the folder) and JsonError
// (a damaged file). The asynchronous ones fail their task instead.
class SaveSystem {
public:
    static const std::string& RootPath();
    static bool Exists(std::string_view fileName);
    static void Delete(std::string_view fileName);
    // Keeps an unreadable record as NAME.json.damaged (RecordFiles::SetAside), logged; the record is gone.
    static void SetAsideUnreadable(std::string_view fileName, std::string_view problem);

    template <class T>
    static void Save(const T& data, std::string_view fileName, bool prettyPrint = true) {
        Write(fileName, TextOf(data, prettyPrint));
    }

    // A missing file is created from the default. An empty file gives nothing.
    template <class T>
    static std::optional<T> LoadOrCreate(std::string_view fileName, T defaultData, bool prettyPrint = true) {
        if (const auto text = Read(fileName)) return Parse<T>(*text);
        WriteDefault(fileName, TextOf(defaultData, prettyPrint));
        return defaultData;
    }

    template <class T>
    static Task<> SaveAsync(const T& data, std::string_view fileName, bool prettyPrint = true) {
        return WriteAsync(fileName, TextOf(data, prettyPrint));
    }

    template <class T>
    static Task<std::optional<T>> LoadOrCreateAsync(std::string_view fileName, T defaultData, bool prettyPrint = true) {
        const Task<std::optional<T>> task;
        const auto complete = [task, defaultData](const std::optional<std::string>& text) {
            task.Complete(text ? Parse<T>(*text) : defaultData);
        };
        const auto fail = [task](std::exception_ptr failure) { task.Fail(failure); };
        ReadOrWriteAsync(fileName, TextOf(defaultData, prettyPrint), complete, fail);
        return task;
    }

private:
    template <class T>
    static std::string TextOf(const T& data, bool prettyPrint) {
        return ToJson(data, prettyPrint ? JsonStyle::Pretty : JsonStyle::Compact);
    }
    template <class T>
    static std::optional<T> Parse(const std::string& text) {
        if (text.empty()) return std::nullopt;
        return FromJson<T>(text);
    }

    static std::optional<std::string> Read(std::string_view fileName);
    static void Write(std::string_view fileName, const std::string& text);
    static void WriteDefault(std::string_view fileName, const std::string& text);
    static Task<> WriteAsync(std::string_view fileName, std::string text);
    // Completes with the file's text, or with nothing once the default has been written in its place.
    static void ReadOrWriteAsync(std::string_view fileName, std::string defaultText,
                                 std::function<void(const std::optional<std::string>&)> complete,
                                 std::function<void(std::exception_ptr)> fail);
};

}  // namespace Varnholt::Framework::Core
