/*
 * Turns a described object into indented text by walking its fields and skipping the static ones.
 * GetFields calls itself for nested objects, with a deeper indent each time, while arrays go
 * through ArrayLines and ElementLines. Those two do not call back into GetFields, so an element's
 * own fields are printed as plain values.
 */
#include "core/reflection/object_dump.h"

namespace Varnholt::Framework::Core::CoreExtensions {
namespace {

constexpr int kDeepestLevel = 10;
constexpr const char* kNestedIndent = "    ";

std::string ValueText(const AnyValue& value) {
    return value ? value.ToString() : "NULL";
}

std::string Line(const std::string& indent, std::string_view name, const std::string& text) {
    return fmt::format("{}{} - {}\n", indent, name, text);
}

std::string ElementLines(const std::string& indent, const AnyValue& element) {
    if (!element) return indent + "NULL\n";
    std::string lines;
    for (const Field& field : element.GetType().fields) {
        if (!field.isStatic) lines += Line(indent, field.name, ValueText(field.get(element.Address())));
    }
    // A number or a text has no fields to stand for it.
    return lines.empty() ? indent + element.ToString() + "\n" : lines;
}

std::string ArrayLines(const std::string& indent, const AnyValue& array) {
    const Type& type = array.GetType();
    std::string lines;
    for (int i = 0; i < type.count(array.Address()); ++i) {
        // Numbered from 1 for the reader: index 0 is shown as Element 1.
        lines += fmt::format("{} - Element {}\n", indent, i + 1);
        lines += ElementLines(indent + kNestedIndent, type.getItem(array.Address(), Box(i)));
    }
    return lines;
}

}  // namespace

std::string ObjectToString(const AnyValue& object, int maxDepth) {
    if (!object) return "NULL";
    const std::string fields = GetFields(0, maxDepth, "  ", object);
    return fmt::format("<b>{}</b>\n\n{}{}", object.ToString(), fields.empty() ? "" : "Variables:\n", fields);
}

std::string GetFields(int depth, int maxDepth, const std::string& indent, const AnyValue& object) {
    // The limit also ends the walk when objects refer to each other in a circle. A request for 0
    // levels becomes 1, and 50 becomes 10.
    maxDepth = std::clamp(maxDepth, 1, kDeepestLevel);
    std::string lines;
    for (const Field& field : object.GetType().fields) {
        if (field.isStatic) continue;
        const Type& type = field.type();
        const AnyValue value = field.get(object.Address());
        // Null is handled first because the branches below need a value to look into. Text is
        // asked for separately, since a string owns memory and so does not count as a value type.
        if (!value || type.isValueType || type.isText) {
            lines += Line(indent, field.name, ValueText(value));
        } else if (type.isIndexed) {
            lines += Line(indent, field.name, type.elementType().Name() + "[]") + ArrayLines(indent, value);
        } else {
            lines += Line(indent, field.name, type.Name());
            // With maxDepth 3, depths 0, 1 and 2 are listed; an object at the next level shows
            // only its type name.
            if (depth + 1 < maxDepth) lines += GetFields(depth + 1, maxDepth, indent + kNestedIndent, value);
        }
    }
    return lines;
}

}  // namespace Varnholt::Framework::Core::CoreExtensions
