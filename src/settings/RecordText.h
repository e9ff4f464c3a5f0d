#pragma once
// Text fields of settings records: fixed character arrays, zero-terminated
// when this program wrote them. A file written elsewhere may fill a field
// to its end, so reading never runs past the field.
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// Stores at most N - 1 characters and zero-fills the rest of the field.
template <std::size_t N>
void SetFieldText(char (&field)[N], std::string_view text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}
