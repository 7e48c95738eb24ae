#pragma once
// MD5 (RFC 1321) with the system's own text rule: MD5String digests the first
// half of a text's UTF-16 bytes. Stored password digests depend on that rule.

#include <QString>
#include <array>
#include <cstdint>

struct MD5Context {
    uint32_t state[4];
    uint32_t count[2];    // bit count, low word first
    uint8_t buffer[64];
};

using MD5Digest = std::array<uint8_t, 16>;

void MD5Init(MD5Context& context);
void MD5Update(MD5Context& context, const void* input, uint32_t length);
void MD5Final(MD5Context& context, MD5Digest& digest);
MD5Digest MD5Buffer(const void* buffer, uint32_t length);
MD5Digest MD5String(const QString& text);
QString MD5DigestToHex(const MD5Digest& digest);   // 32 upper-case hex digits

// The stored form of a password as every caller forms it: upper-cased,
// MD5String, hex, lower case (the value kept in tbluser.pwd).
QString PasswordDigest(const QString& password);
