#pragma once

// True in a build with AddressSanitizer. Its shadow memory and the quarantine that holds freed
// memory back on purpose make a process's memory figures say nothing about the program, so the
// tests that bound memory leave those bounds out there. The programs a test starts are built
// the same way as the test.
constexpr bool builtWithAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}
