/*
 * Computes MD5 digests and turns text and passwords into them. A context carries the chaining
 * state, the message length in bits and a 64-byte buffer for an unfinished block; MD5Init must
 * come first, then any number of MD5Update calls, then MD5Final. Each full block goes through
 * transform, which folds it into the state. PasswordDigest runs the whole path from text to
 * lower-case hex.
 */
#include "app/md5/md5.h"

#include <cstring>

namespace md5_impl {

constexpr uint32_t S11 = 7, S12 = 12, S13 = 17, S14 = 22;
constexpr uint32_t S21 = 5, S22 = 9, S23 = 14, S24 = 20;
constexpr uint32_t S31 = 4, S32 = 11, S33 = 16, S34 = 23;
constexpr uint32_t S41 = 6, S42 = 10, S43 = 15, S44 = 21;

// One 0x80 byte, then zeros: the mark MD5 puts after the message. 64 bytes are enough, as the
// padding is never longer.
const uint8_t kPadding[64] = {0x80};

// Bitwise choice: where a bit of x is 1 the result takes y, otherwise z. G does the same with z
// choosing between x and y.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }
// n must be 1 to 31, since a shift by 32 is undefined; the amounts used run from 4 to 23.
inline uint32_t rotl(uint32_t x, uint32_t n) { return (x << n) | (x >> (32 - n)); }

inline void FF(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac) { a = rotl(a + F(b, c, d) + x + ac, s) + b; }
inline void GG(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac) { a = rotl(a + G(b, c, d) + x + ac, s) + b; }
inline void HH(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac) { a = rotl(a + H(b, c, d) + x + ac, s) + b; }
inline void II(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac) { a = rotl(a + I(b, c, d) + x + ac, s) + b; }

// Builds words low byte first whatever the machine's byte order, so 01 02 03 04 becomes
// 0x04030201. len counts bytes and must be a multiple of 4.
void decode(uint32_t* out, const uint8_t* in, unsigned len)
{
    for (unsigned i = 0, j = 0; j < len; ++i, j += 4)
        out[i] = uint32_t(in[j]) | (uint32_t(in[j + 1]) << 8) | (uint32_t(in[j + 2]) << 16) | (uint32_t(in[j + 3]) << 24);
}

// The reverse of decode, again low byte first: 0x67452301 is written as 01 23 45 67.
void encode(uint8_t* out, const uint32_t* in, unsigned len)
{
    for (unsigned i = 0, j = 0; j < len; ++i, j += 4) {
        out[j] = uint8_t(in[i] & 0xff);
        out[j + 1] = uint8_t((in[i] >> 8) & 0xff);
        out[j + 2] = uint8_t((in[i] >> 16) & 0xff);
        out[j + 3] = uint8_t((in[i] >> 24) & 0xff);
    }
}

// Mixes one 64-byte block into the state in four rounds of 16 steps. Each step changes only its
// first argument, and the next step reads that new value, so the steps cannot be reordered.
void transform(uint32_t state[4], const uint8_t block[64])
{
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], x[16];
    decode(x, block, 64);

    // The variables rotate through the argument places, which saves moving their values; after
    // four steps each has been updated once.
    FF(a, b, c, d, x[0], S11, 0xd76aa478); FF(d, a, b, c, x[1], S12, 0xe8c7b756);
    FF(c, d, a, b, x[2], S13, 0x242070db); FF(b, c, d, a, x[3], S14, 0xc1bdceee);
    FF(a, b, c, d, x[4], S11, 0xf57c0faf); FF(d, a, b, c, x[5], S12, 0x4787c62a);
    FF(c, d, a, b, x[6], S13, 0xa8304613); FF(b, c, d, a, x[7], S14, 0xfd469501);
    FF(a, b, c, d, x[8], S11, 0x698098d8); FF(d, a, b, c, x[9], S12, 0x8b44f7af);
    FF(c, d, a, b, x[10], S13, 0xffff5bb1); FF(b, c, d, a, x[11], S14, 0x895cd7be);
    FF(a, b, c, d, x[12], S11, 0x6b901122); FF(d, a, b, c, x[13], S12, 0xfd987193);
    FF(c, d, a, b, x[14], S13, 0xa679438e); FF(b, c, d, a, x[15], S14, 0x49b40821);

    // Round two takes the words at (1 + 5i) mod 16: 1, 6, 11, 0 and so on. Round three uses (5 +
    // 3i) mod 16 and round four 7i mod 16, so each round reads every word once.
    GG(a, b, c, d, x[1], S21, 0xf61e2562); GG(d, a, b, c, x[6], S22, 0xc040b340);
    GG(c, d, a, b, x[11], S23, 0x265e5a51); GG(b, c, d, a, x[0], S24, 0xe9b6c7aa);
    GG(a, b, c, d, x[5], S21, 0xd62f105d); GG(d, a, b, c, x[10], S22, 0x02441453);
    GG(c, d, a, b, x[15], S23, 0xd8a1e681); GG(b, c, d, a, x[4], S24, 0xe7d3fbc8);
    GG(a, b, c, d, x[9], S21, 0x21e1cde6); GG(d, a, b, c, x[14], S22, 0xc33707d6);
    GG(c, d, a, b, x[3], S23, 0xf4d50d87); GG(b, c, d, a, x[8], S24, 0x455a14ed);
    GG(a, b, c, d, x[13], S21, 0xa9e3e905); GG(d, a, b, c, x[2], S22, 0xfcefa3f8);
    GG(c, d, a, b, x[7], S23, 0x676f02d9); GG(b, c, d, a, x[12], S24, 0x8d2a4c8a);

    HH(a, b, c, d, x[5], S31, 0xfffa3942); HH(d, a, b, c, x[8], S32, 0x8771f681);
    HH(c, d, a, b, x[11], S33, 0x6d9d6122); HH(b, c, d, a, x[14], S34, 0xfde5380c);
    HH(a, b, c, d, x[1], S31, 0xa4beea44); HH(d, a, b, c, x[4], S32, 0x4bdecfa9);
    HH(c, d, a, b, x[7], S33, 0xf6bb4b60); HH(b, c, d, a, x[10], S34, 0xbebfbc70);
    HH(a, b, c, d, x[13], S31, 0x289b7ec6); HH(d, a, b, c, x[0], S32, 0xeaa127fa);
    HH(c, d, a, b, x[3], S33, 0xd4ef3085); HH(b, c, d, a, x[6], S34, 0x04881d05);
    HH(a, b, c, d, x[9], S31, 0xd9d4d039); HH(d, a, b, c, x[12], S32, 0xe6db99e5);
    HH(c, d, a, b, x[15], S33, 0x1fa27cf8); HH(b, c, d, a, x[2], S34, 0xc4ac5665);

    II(a, b, c, d, x[0], S41, 0xf4292244); II(d, a, b, c, x[7], S42, 0x432aff97);
    II(c, d, a, b, x[14], S43, 0xab9423a7); II(b, c, d, a, x[5], S44, 0xfc93a039);
    II(a, b, c, d, x[12], S41, 0x655b59c3); II(d, a, b, c, x[3], S42, 0x8f0ccc92);
    II(c, d, a, b, x[10], S43, 0xffeff47d); II(b, c, d, a, x[1], S44, 0x85845dd1);
    II(a, b, c, d, x[8], S41, 0x6fa87e4f); II(d, a, b, c, x[15], S42, 0xfe2ce6e0);
    II(c, d, a, b, x[6], S43, 0xa3014314); II(b, c, d, a, x[13], S44, 0x4e0811a1);
    II(a, b, c, d, x[4], S41, 0xf7537e82); II(d, a, b, c, x[11], S42, 0xbd3af235);
    II(c, d, a, b, x[2], S43, 0x2ad7d2bb); II(b, c, d, a, x[9], S44, 0xeb86d391);

    // The block's result is added to the earlier state, not stored over it, which chains the
    // blocks together.
    state[0] += a; state[1] += b; state[2] += c; state[3] += d;
    std::memset(x, 0, sizeof x);
}

} // namespace md5_impl

void MD5Init(MD5Context& context)
{
    std::memset(&context, 0, sizeof context);
    context.state[0] = 0x67452301;
    context.state[1] = 0xefcdab89;
    context.state[2] = 0x98badcfe;
    context.state[3] = 0x10325476;
}

void MD5Update(MD5Context& context, const void* input, uint32_t length)
{
    const auto* in = static_cast<const uint8_t*>(input);
    // The count is in bits, so shifting by 3 gives bytes and the mask gives the fill of the
    // buffer, 0 to 63.
    unsigned index = (context.count[0] >> 3) & 0x3f;
    const uint32_t bits = length << 3;
    context.count[0] += bits;
    // An unsigned sum smaller than what was added has wrapped, so a carry goes to the high word.
    if (context.count[0] < bits)
        ++context.count[1];
    // Adds the three top bits that length << 3 drops: a length of 0x20000000 gives 0 low bits and
    // 1 here.
    context.count[1] += length >> 29;

    const unsigned partLen = 64 - index;
    uint32_t i = 0;
    if (length >= partLen) {
        std::memcpy(&context.buffer[index], in, partLen);
        md5_impl::transform(context.state, context.buffer);
        // Full blocks are read straight from the input. With 10 bytes buffered and 200 arriving,
        // 54 complete the buffer, blocks follow at 54 and 118, and the last 18 bytes are kept.
        for (i = partLen; i + 63 < length; i += 64)
            md5_impl::transform(context.state, &in[i]);
        index = 0;
    }
    // Skipped when nothing is left, so a zero length copies nothing.
    if (length > i)
        std::memcpy(&context.buffer[index], &in[i], length - i);
}

void MD5Final(MD5Context& context, MD5Digest& digest)
{
    uint8_t bits[8];
    // The length must be saved before padding, because MD5Update counts the padding as well.
    md5_impl::encode(bits, context.count, 8);
    const unsigned index = (context.count[0] >> 3) & 0x3f;
    // Pads to 56 bytes modulo 64, leaving 8 for the length. At least one byte is added: index 3
    // gives 53, index 55 gives 1, and index 56 gives 64, which spills into another block.
    const unsigned padLen = index < 56 ? 56 - index : 120 - index;
    MD5Update(context, md5_impl::kPadding, padLen);
    // These 8 bytes complete the last block, so this call runs the final transform and the state
    // is ready to encode.
    MD5Update(context, bits, 8);
    md5_impl::encode(digest.data(), context.state, 16);
    // The cleared context has no starting state, so it needs MD5Init before it is used again.
    std::memset(&context, 0, sizeof context);
}

MD5Digest MD5Buffer(const void* buffer, uint32_t length)
{
    MD5Context context;
    MD5Digest digest{};
    MD5Init(context);
    MD5Update(context, buffer, length);
    MD5Final(context, digest);
    return digest;
}

MD5Digest MD5String(const QString& text)
{
    // UTF-16 little-endian bytes; only the first N of the 2N bytes are digested.
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        bytes.append(char(u & 0xff));
        bytes.append(char(u >> 8));
    }
    return MD5Buffer(bytes.constData(), uint32_t(text.size()));
}

QString MD5DigestToHex(const MD5Digest& digest)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(32);
    for (uint8_t b : digest) {
        out.append(QLatin1Char(hexDigits[b >> 4]));
        out.append(QLatin1Char(hexDigits[b & 0xf]));
    }
    return out;
}

// Upper-casing first makes the digest ignore letter case: ab and AB give the same text. The hex is
// lower-cased because MD5DigestToHex writes capitals, and stored digests compare equal only if
// both steps stay as they are.
QString PasswordDigest(const QString& password)
{
    return MD5DigestToHex(MD5String(password.toUpper())).toLower();
}
