/*
 * Turns a JSON value into a double: null counts as 0, a truth value as 0 or 1, and text is cleaned
 * and then parsed without regard to the locale.
 */
#include "payments/toolbox/culture_converter.h"

#include <charconv>

double CultureConverter::ToDouble(const engine::Json& value) {
    if (value.IsNull()) return 0;
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return value.AsDouble();
    if (!value.IsText()) throw std::invalid_argument("The value is not a number");

    constexpr const char* kBlanks = " \t\r\n";
    std::string text = value.AsText();
    text.erase(text.find_last_not_of(kBlanks) + 1).erase(0, text.find_first_not_of(kBlanks));
    // Commas go wherever they stand, so "1,5" is read as 15.
    std::erase(text, ',');
    // A leading plus is skipped because from_chars does not accept one.
    const char* first = text.data() + text.starts_with('+');
    const char* last = text.data() + text.size();
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // Text left over after the number is refused, as in "12abc".
    if (error != std::errc() || end != last) throw std::invalid_argument("The text is not a number");
    return number;
}
