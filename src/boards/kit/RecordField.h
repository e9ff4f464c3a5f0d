#pragma once
// A field of a board's record by its place, for the rows that name fields
// by member (flags, card ids, prefixes) and read them from records of any
// layout.
#include <cstddef>

namespace panelkit {

// A field of a record by its place: a flag byte, a card id (one byte, or
// four on records that keep it as a 32-bit number), or a prefix text.
struct TRecordField {
    std::size_t offset = 0;
    std::size_t width = 0;
};

// A zeroed record of R whose members' addresses give their places.
template <class R>
const R& ProbeRecord() {
    static const R probe{};
    return probe;
}
// The offset of `at`, a byte of R's zeroed probe record.
template <class R>
std::size_t PlaceInRecord(const void* at) {
    return static_cast<std::size_t>(static_cast<const unsigned char*>(at) -
                                    reinterpret_cast<const unsigned char*>(&ProbeRecord<R>()));
}

// The place of `member` (or of element `index` of an array member) in R.
template <class R, class T>
TRecordField FieldOf(T R::*member) {
    return {PlaceInRecord<R>(&(ProbeRecord<R>().*member)), sizeof(T)};
}
template <class R, class T, std::size_t N>
TRecordField FieldOf(T (R::*array)[N], std::size_t index) {
    return {PlaceInRecord<R>(&(ProbeRecord<R>().*array)[index]), sizeof(T)};
}

// The first byte of `member` in a copy of an R kept as bytes (a board's
// record in the model).
template <class R, class T, class Bytes>
auto ByteOf(const Bytes& record, T R::*member) {
    return record[FieldOf(member).offset];
}

}  // namespace panelkit
