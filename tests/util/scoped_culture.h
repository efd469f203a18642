// Sets the device's culture for the length of a test.
#pragma once

#include <unicode/locid.h>

class ScopedCulture {
public:
    explicit ScopedCulture(const char* name) { Set(name); }
    ~ScopedCulture() { Set(previous); }

private:
    static void Set(const icu::Locale& locale) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(locale, status);
    }

    const icu::Locale previous = icu::Locale::getDefault();
};
