#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

/// Makes every whole page of an Ogg file pass its own checksum again. A changed byte otherwise makes the page's
/// checksum wrong, and the reader skips the page before the decoder sees it; damage that passes the checksum is what
/// reaches the decoder, as a file damaged with care would.
inline void resealOggPages(std::span<std::uint8_t> file) {
    constexpr std::size_t headerSize = 27;
    constexpr std::size_t checksumAt = 22;
    // The page checksum is a CRC-32 of polynomial 0x04c11db7, taken most significant bit first, from 0, with the
    // checksum's own four bytes as zeros.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t byte = 0; byte < entries.size(); ++byte) {
            std::uint32_t value = byte << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) ? (value << 1) ^ 0x04c11db7u : value << 1;
            entries[byte] = value;
        }
        return entries;
    }();
    for (std::size_t at = 0; at + headerSize <= file.size(); ++at) {
        if (file[at] != 'O' || file[at + 1] != 'g' || file[at + 2] != 'g' || file[at + 3] != 'S')
            continue;
        const std::size_t segments = file[at + headerSize - 1];
        if (at + headerSize + segments > file.size())
            continue;
        std::size_t size = headerSize + segments;
        for (std::size_t i = 0; i < segments; ++i)
            size += file[at + headerSize + i];
        if (at + size > file.size())
            continue;
        const std::span<std::uint8_t> page = file.subspan(at, size);
        std::fill_n(page.begin() + checksumAt, 4, 0);
        std::uint32_t checksum = 0;
        for (const std::uint8_t byte : page)
            checksum = (checksum << 8) ^ table[((checksum >> 24) ^ byte) & 0xff];
        for (std::size_t i = 0; i < 4; ++i)
            page[checksumAt + i] = static_cast<std::uint8_t>(checksum >> (8 * i));
    }
}
