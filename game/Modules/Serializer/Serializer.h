/*
 * Saves an object to a named file and builds it again from there, in a form chosen at run time.
 * Each template checks the file name, settles the type through Checked, and then uses the branch
 * for that form. Whether a type supports a form is decided at compile time, so asking for an
 * unsupported one compiles but logs an error when called. Failures do not throw from this code:
 * writing returns false, and a missing file or a refused name gives a default-constructed object.
 */
#pragma once
// The framework's file service: objects to and from files of the persistent data folder, as
// binary (MS-NRBF), XML or JSON text (optionally encrypted).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Debug.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"
#include "game/Modules/Serializer/XmlRecord.h"

namespace Vornay {

// Binary is the default argument and also the fallback for unknown values.
enum class SerializeType { Binary = 0, Xml = 1, Json = 2 };

// Types the binary form can hold describe their own graph.
template <class T>
concept BinarySerializable = requires(const T& t, const std::vector<std::uint8_t>& bytes, std::string& error) {
    { t.Serialize() } -> std::same_as<std::vector<std::uint8_t>>;
    { T::Deserialize(bytes, error) };
};

class Serializer {
public:
    // The data folder with a trailing separator.
    static std::string persistentDataPath();

    // A file name of the data folder: no separators, no "..", not empty.
    static bool IsPlainFileName(std::string_view name);

    // AES-256-CBC of the text's UTF-16LE bytes; key and IV from PBKDF2-SHA1 (1000 rounds) over the
    // key with the built-in salt; Base64 text. Empty on failure.
    static std::string Encrypt(std::string_view clearText, std::string_view key);
    // Blanks turn back into "+" first. Empty (and logged) when the text is not ours.
    static std::string Decrypt(std::string_view cipherText, std::string_view key);

    // The type and key are not stored beside the data, so the reader must pass the same ones. The
    // key matters only for Json; the other forms ignore it.
    template <class T>
    static bool SerializeToPDP(const T& object, std::string_view fileName, SerializeType type = SerializeType::Binary,
                               std::string_view secureKey = {});
    // The result alone does not show whether a file was read, since a missing one gives T{}; call
    // FileExistsAtPDP first when that matters. T must be default-constructible and movable.
    template <class T>
    static T DeserializeFromPDP(std::string_view fileName, SerializeType type = SerializeType::Binary,
                                std::string_view secureKey = {}, bool logIfFileNotExists = false);

    static bool FileExistsAtPDP(std::string_view fileName);
    static void DeleteFileAtPDP(std::string_view fileName);

    // A copy made through the binary form.
    template <BinarySerializable T>
    static T CreateDeepCopy(const T& object);

    // Logs how the forms are used.
    static void PrintHelp();

private:
    static SerializeType Checked(SerializeType type);
    // The four file helpers expect a name already checked; the public templates do this before any
    // of them runs.
    static bool WriteText(std::string_view fileName, std::string_view text);
    static std::optional<std::string> ReadText(std::string_view fileName, bool logIfFileNotExists);
    static bool WriteBytes(std::string_view fileName, const std::vector<std::uint8_t>& bytes);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view fileName, bool logIfFileNotExists);
};

template <class T>
bool Serializer::SerializeToPDP(const T& object, std::string_view fileName, SerializeType type, std::string_view secureKey) {
    if (!IsPlainFileName(fileName)) {
        engine::Debug::LogError("Refused file name '" + std::string(fileName) + "'");
        return false;
    }
    // Checked runs first, so an out-of-range value such as 7 is logged and written as Binary.
    switch (Checked(type)) {
        case SerializeType::Json:
            // The branch that does not fit T is discarded at compile time, so a type without
            // fields can still use the binary form.
            if constexpr (engine::HasFields<T>) {
                // Fields is a non-const member, as in SimpleSave, because the same visitor
                // function serves both reading and writing; the const has to be cast away to visit
                // the object.
                std::string text = engine::ToJsonText(const_cast<T&>(object));
                // An empty key means plain JSON text, so the file stays readable without a key.
                if (!secureKey.empty()) text = Encrypt(text, secureKey);
                return WriteText(fileName, text);
            } else {
                engine::Debug::LogError("Type has no JSON form");
                return false;
            }
        case SerializeType::Xml:
            if constexpr (engine::HasFields<T>) {
                std::string error;
                auto text = XmlRecord::Write(const_cast<T&>(object), error);
                if (!text) {
                    engine::Debug::LogError(error);
                    return false;
                }
                return WriteText(fileName, *text);
            } else {
                engine::Debug::LogError("Type has no XML form");
                return false;
            }
        // Reached only for Binary, because Checked has replaced unknown values.
        default:
            if constexpr (BinarySerializable<T>) {
                return WriteBytes(fileName, object.Serialize());
            } else {
                engine::Debug::LogError("Type has no binary form");
                return false;
            }
    }
}

template <class T>
T Serializer::DeserializeFromPDP(std::string_view fileName, SerializeType type, std::string_view secureKey,
                                 bool logIfFileNotExists) {
    // Checked before any path is built, so a refused name never reaches the file system.
    if (!IsPlainFileName(fileName)) {
        engine::Debug::LogError("Refused file name '" + std::string(fileName) + "'");
        return T{};
    }
    switch (Checked(type)) {
        case SerializeType::Json:
            if constexpr (engine::HasFields<T>) {
                auto text = ReadText(fileName, logIfFileNotExists);
                if (!text) return T{};
                // Undoes the step in SerializeToPDP and needs the same key. Decrypt logs its own
                // failure and returns empty text, which then goes to the JSON reader.
                if (!secureKey.empty()) *text = Decrypt(*text, secureKey);
                T result{};
                if (!engine::FromJsonText(*text, result)) engine::Debug::LogError("The file's JSON could not be read");
                return result;
            } else {
                engine::Debug::LogError("Type has no JSON form");
                return T{};
            }
        case SerializeType::Xml:
            if constexpr (engine::HasFields<T>) {
                auto text = ReadText(fileName, logIfFileNotExists);
                if (!text) return T{};
                // Filled separately from the returned default, so a failed read can discard
                // whatever was already set.
                T result{};
                std::string error;
                if (!XmlRecord::Read(*text, result, error)) {
                    // Nothing half-read: a broken file gives a fresh object.
                    engine::Debug::LogError(error);
                    return T{};
                }
                return result;
            } else {
                engine::Debug::LogError("Type has no XML form");
                return T{};
            }
        default:
            if constexpr (BinarySerializable<T>) {
                auto bytes = ReadBytes(fileName, logIfFileNotExists);
                if (!bytes) return T{};
                std::string error;
                // Gives a pointer-like result, such as GlobalSave's unique_ptr, that is empty on
                // failure, with the reason in error.
                auto read = T::Deserialize(*bytes, error);
                if (!read) {
                    engine::Debug::LogError(error);
                    return T{};
                }
                // Moves the object out of its holder, since the function returns T by value.
                return std::move(*read);
            } else {
                engine::Debug::LogError("Type has no binary form");
                return T{};
            }
    }
}

// Copies only what the binary form carries; members that are not written come back with their
// defaults. Shared pointers inside the source are not shared with the copy, because its graph is
// built anew from bytes.
template <BinarySerializable T>
T Serializer::CreateDeepCopy(const T& object) {
    std::string error;
    auto copy = T::Deserialize(object.Serialize(), error);
    if (!copy) {
        engine::Debug::LogError(error);
        // A failed copy is an empty object, not a partial one, and only the log reports it.
        return T{};
    }
    return std::move(*copy);
}

}  // namespace Vornay
