/*
 * Carries a content failure as an exception, with the file and field also kept apart from the
 * message.
 */
#pragma once
// Bad authored content: names the file, the field and what was expected.

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& field, const std::string& problem)
        : std::runtime_error(Compose(file, field, problem)), file_(file), field_(field) {}

    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] const std::string& field() const { return field_; }

private:
    static std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
        // "animation/player", "layers[0].states" and "empty" give "animation/player: field
        // 'layers[0].states': empty". An empty file reads "content" here, though file() still
        // returns it empty.
        std::string s = file.empty() ? std::string("content") : file;
        if (!field.empty()) s += ": field '" + field + "'";
        return s + ": " + problem;
    }
    std::string file_;
    std::string field_;
};

}  // namespace engine
