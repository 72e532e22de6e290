/*
 * Checks the ADPCM decoders against Reference, a plain per-nibble decoder with its own predictor p
 * and step index i. The decoders keep their state in one of three places: a state held by the
 * codec and set and read through ADPCMSetDecoderState, ADPCMDecoderPredictor and
 * ADPCMDecoderIndex; a caller's ADPCMState, whose counts are samples; or a caller's
 * ADPCMNibbleState. The tests fix each one's nibble order and check that state carries from one
 * call to the next. Block decoding takes its start from a header, the encoder is checked by a
 * round trip, and descrambling by applying it twice.
 */
#include "device/ADPCMCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The textbook IMA decoding step, written out plainly as a reference for the
// table-driven decoder.
struct Reference {
    // The predicted sample, kept as an int so that the sum in decode can pass the 16-bit range
    // before it is clamped.
    int p = 0;
    // Index into steps, kept within 0..88 by the clamp in decode.
    int i = 0;
    int16_t decode(int code)
    {
        static const int steps[89] = {
            7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80, 88, 97,
            107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658, 724,
            796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026,
            4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500,
            20350, 22385, 24623, 27086, 29794, 32767};
        static const int adjust[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
        const int step = steps[i];
        // The difference is built up from the three magnitude bits. For example, code 7 at step 7
        // gives 0 + 7 + 3 + 1 = 11.
        int diff = step >> 3;
        if (code & 4)
            diff += step;
        if (code & 2)
            diff += step >> 1;
        if (code & 1)
            diff += step >> 2;
        // Bit 8 is the sign. The predictor and the index are then clamped separately, so a
        // saturated predictor still moves the index.
        p = (code & 8) ? p - diff : p + diff;
        p = std::max(-32768, std::min(32767, p));
        i = std::max(0, std::min(88, i + adjust[code]));
        return int16_t(p);
    }
};

// From rest (p 0, index 0), code 7 gives 11 and raises the index by 8. Code 0xF is the same
// magnitude with the sign set. Code 0 adds nothing, and its -1 adjustment clamps at index 0.
TEST(ADPCM, SingleCodesFromRest)
{
    int16_t p = 0;
    uint16_t i = 0;
    EXPECT_EQ(ADPCMDecodeNibble(0x7, &p, &i), 11);
    EXPECT_EQ(i, 8);
    p = 0;
    i = 0;
    EXPECT_EQ(ADPCMDecodeNibble(0xF, &p, &i), -11);
    EXPECT_EQ(i, 8);
    p = 0;
    i = 0;
    EXPECT_EQ(ADPCMDecodeNibble(0x0, &p, &i), 0); // 7 >> 3 is 0
    EXPECT_EQ(i, 0);
}

TEST(ADPCM, PredictorSaturatesAndIndexStaysInTable)
{
    // Each row decodes the same code three times from its start. Row {0, 0, 0x3}: the step is 7,
    // so each decode adds 0 + 3 + 1 = 4, which gives 4, 8 and 12. Code 3 lowers the index, which
    // stays clamped at 0.
    const struct {
        int16_t start;
        uint16_t index;
        uint8_t code;
        int16_t end;
        uint16_t endIndex;
    } cases[] = {
        {32760, 88, 0x7, 32767, 88},   {-32760, 88, 0xF, -32768, 88}, {32767, 88, 0x7, 32767, 88},
        {-32768, 88, 0xF, -32768, 88}, {0, 0, 0x3, 12, 0},            {0, 300, 0x0, 4095, 87},
    };
    for (const auto &c : cases) {
        int16_t p = c.start;
        uint16_t i = c.index;
        for (int k = 0; k < 3; ++k)
            ADPCMDecodeNibble(c.code, &p, &i);
        // This row is compared with a second run that starts at index 88, not with the row's end
        // fields. Equal predictors and indexes show that an index of 300 behaves exactly like 88.
        if (c.code == 0x0 && c.index == 300) {
            // An index beyond the table is taken as 88 before any lookup.
            int16_t q = 0;
            uint16_t j = 88;
            for (int k = 0; k < 3; ++k)
                ADPCMDecodeNibble(0x0, &q, &j);
            EXPECT_EQ(p, q);
            EXPECT_EQ(i, j);
            continue;
        }
        EXPECT_EQ(p, c.end) << c.start << " " << int(c.code);
        EXPECT_EQ(i, c.endIndex);
    }
    // Code 7 raises the index by 8 per decode, so it reaches 88 within 11 decodes and the
    // predictor saturates. The 200 zero codes that follow lower the index by one each, and 88 of
    // them are enough to reach 0.
    int16_t p = 0;
    uint16_t i = 0;
    for (int k = 0; k < 200; ++k)
        ADPCMDecodeNibble(0x7, &p, &i);
    EXPECT_EQ(i, 88);
    EXPECT_EQ(p, 32767);
    for (int k = 0; k < 200; ++k)
        ADPCMDecodeNibble(0x0, &p, &i);
    EXPECT_EQ(i, 0);
}

// Byte 0x71 holds nibble 1 in its low half and nibble 7 in its high half. Low-first gives 1 then
// 11+1=12 (step 7, diff 11, from 1). High-first gives 11, then at index 8 (step 16) adds 2+4 to
// reach 17.
TEST(ADPCM, NibbleOrderOfTheByteVariants)
{
    const uint8_t byte = 0x71;
    int16_t low[2];
    int16_t high[2];
    // These byte variants use the codec's own state, so each run is reset to predictor 0 and index
    // 0 first.
    ADPCMSetDecoderState(0, 0);
    EXPECT_EQ(ADPCMDecodeLowFirst(low, &byte, 1), 2);
    ADPCMSetDecoderState(0, 0);
    EXPECT_EQ(ADPCMDecodeHighFirst(high, &byte, 1), 2);
    Reference lowRef;
    EXPECT_EQ(low[0], lowRef.decode(1));
    EXPECT_EQ(low[1], lowRef.decode(7));
    Reference highRef;
    EXPECT_EQ(high[0], highRef.decode(7));
    EXPECT_EQ(high[1], highRef.decode(1));
    // After a call, the codec's own state holds the last sample decoded.
    EXPECT_EQ(ADPCMDecoderPredictor(), high[1]);

    ADPCMState state{0, 0};
    int16_t continuous[2];
    // ADPCMDecode counts samples, not bytes: 2 covers the one byte, taken low nibble first, like
    // ADPCMDecodeLowFirst.
    ADPCMDecode(&state, &byte, 2, continuous);
    EXPECT_EQ(continuous[0], low[0]);
    EXPECT_EQ(continuous[1], low[1]);
}

TEST(ADPCM, EveryMemberAgreesWithTheReferenceOnRandomStreams)
{
    // A fixed seed gives the same 4096 bytes on every run. Each byte yields two expected samples
    // per nibble order from its own Reference.
    std::mt19937 random(7);
    std::vector<uint8_t> codes(4096);
    for (uint8_t &b : codes)
        b = uint8_t(random());
    const int n = int(codes.size());

    Reference lowRef;
    Reference highRef;
    std::vector<int16_t> lowExpected;
    std::vector<int16_t> highExpected;
    for (uint8_t b : codes) {
        lowExpected.push_back(lowRef.decode(b & 0xF));
        lowExpected.push_back(lowRef.decode(b >> 4));
        highExpected.push_back(highRef.decode(b >> 4));
        highExpected.push_back(highRef.decode(b & 0xF));
    }

    std::vector<int16_t> out(2 * n);
    ADPCMState state;
    ADPCMResetState(&state);
    // In uneven chunks: the state carries from one call to the next.
    ADPCMDecode(&state, codes.data(), 1001, out.data());
    ADPCMDecode(&state, codes.data() + 500, 1000, out.data() + 1000);
    // The first call decoded 1001 samples, which is 500 bytes plus the low nibble of byte 500. The
    // second call starts again at byte 500, so its first sample decodes that nibble a second time,
    // from a state that already includes it.
    EXPECT_NE(out[1000], lowExpected[1000]); // 1001 samples ended mid-byte: the next call starts a fresh byte
    ADPCMResetState(&state);
    // 2 * n samples use up all n bytes, and the state left behind matches the reference.
    ADPCMDecode(&state, codes.data(), 2 * n, out.data());
    EXPECT_EQ(out, lowExpected);
    EXPECT_EQ(state.valprev, lowRef.p);
    EXPECT_EQ(state.index, lowRef.i);

    ADPCMSetDecoderState(0, 0);
    // The high-first variant counts bytes and returns samples, n / 2 bytes giving n. Between the
    // two halves the codec's own state is not reset, so the joined output matches one continuous
    // reference.
    EXPECT_EQ(ADPCMDecodeHighFirst(out.data(), codes.data(), n / 2), n);
    EXPECT_EQ(ADPCMDecodeHighFirst(out.data() + n, codes.data() + n / 2, n / 2), n);
    EXPECT_EQ(out, highExpected);
    EXPECT_EQ(ADPCMDecoderIndex(), highRef.i);

    // The WithState variants keep their state in the caller's ADPCMNibbleState and count bytes: n
    // bytes fill all 2n samples of out.
    ADPCMNibbleState own{0, 0};
    ADPCMDecodeLowFirstWithState(out.data(), codes.data(), n, &own);
    EXPECT_EQ(out, lowExpected);
    own = {0, 0};
    ADPCMDecodeHighFirstWithState(out.data(), codes.data(), n, &own);
    EXPECT_EQ(out, highExpected);
    EXPECT_EQ(own.predictor, highRef.p);
}

// Zero or negative counts write nothing, change no state and return 0.
TEST(ADPCM, CountsOfZeroOrLessDoNothing)
{
    ADPCMState state{123, 45};
    int16_t out[4] = {9, 9, 9, 9};
    const uint8_t in[2] = {0x77, 0x77};
    ADPCMDecode(&state, in, 0, out);
    ADPCMDecode(&state, in, -3, out);
    EXPECT_EQ(state.valprev, 123);
    EXPECT_EQ(state.index, 45);
    ADPCMSetDecoderState(5, 6);
    EXPECT_EQ(ADPCMDecodeHighFirst(out, in, 0), 0);
    EXPECT_EQ(ADPCMDecodeLowFirst(out, in, -1), 0);
    EXPECT_EQ(ADPCMDecoderPredictor(), 5);
    // A 2-byte block is shorter than the 4-byte header, so no samples come out and out[0] keeps
    // its 9.
    EXPECT_EQ(ADPCMDecodeBlock(in, 2, out, 4), 0);
    EXPECT_EQ(out[0], 9);
}

TEST(ADPCM, BlockStartsFromItsHeader)
{
    // Predictor 0x0100, index 0, all-zero codes: the predictor holds at 256.
    std::vector<uint8_t> block(32, 0);
    // Bytes 0 and 1 are the little-endian predictor, 0x0100 = 256, and byte 2 is the index, 0. At
    // step 7 a zero code adds 7 >> 3 = 0, so all 28 code bytes give 56 samples of 256.
    block[1] = 0x01;
    std::vector<int16_t> out(56, 0);
    EXPECT_EQ(ADPCMDecodeBlock(block.data(), block.size(), out.data(), 56), 56);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 256; }));

    // A negative little-endian predictor and codes low nibble first.
    const uint8_t negative[] = {0x00, 0xFF, 10, 0xEE, 0x71, 0x8F};
    int16_t samples[4];
    EXPECT_EQ(ADPCMDecodeBlock(negative, sizeof negative, samples, 4), 4);
    // Header 00 FF gives -256 and the index is 10. Byte 3 (0xEE) takes no part, and decoding
    // starts at byte 4: 0x71 gives 1 then 7, and 0x8F gives 0xF then 8.
    Reference ref{-256, 10};
    EXPECT_EQ(samples[0], ref.decode(1));
    EXPECT_EQ(samples[1], ref.decode(7));
    EXPECT_EQ(samples[2], ref.decode(0xF));
    EXPECT_EQ(samples[3], ref.decode(0x8));

    // Block sizes of the chip-plan-6 receivers.
    for (int size : {32, 64, 100, 128}) {
        std::vector<uint8_t> b(size, 0x5A);
        std::vector<int16_t> s((size - 4) * 2 + 10, 0);
        // Each byte after the 4-byte header gives two samples: 32, 64, 100 and 128 bytes give 56,
        // 120, 192 and 248.
        EXPECT_EQ(ADPCMDecodeBlock(b.data(), b.size(), s.data(), (size - 4) * 2), (size - 4) * 2);
        // Asking for more than the block holds decodes only what is there.
        EXPECT_EQ(ADPCMDecodeBlock(b.data(), b.size(), s.data(), (size - 4) * 2 + 10), (size - 4) * 2);
    }
}

// A header index of 0xFF decodes like 88. Out of range is clamped the same way in the codec's own
// state (1000 reads back as 88) and in an ADPCMState (-5 decodes like 0).
TEST(ADPCM, HeaderIndexAboveTheTableIsClamped)
{
    const uint8_t wild[] = {0x00, 0x00, 0xFF, 0x00, 0x77};
    const uint8_t top[] = {0x00, 0x00, 88, 0x00, 0x77};
    int16_t a[2];
    int16_t b[2];
    ADPCMDecodeBlock(wild, sizeof wild, a, 2);
    ADPCMDecodeBlock(top, sizeof top, b, 2);
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(a[1], b[1]);

    ADPCMSetDecoderState(0, 1000);
    EXPECT_EQ(ADPCMDecoderIndex(), 88);
    ADPCMState state{0, -5};
    int16_t out[2];
    ADPCMDecode(&state, wild + 4, 2, out);
    Reference ref;
    EXPECT_EQ(out[0], ref.decode(7));
}

TEST(ADPCM, EncoderOutputDecodesCloseToTheInput)
{
    // 1601 samples of a 440 Hz sine at amplitude 8000, sampled at 16 kHz. The odd count leaves the
    // last code alone in its byte.
    std::vector<int16_t> pcm(1601);
    for (size_t k = 0; k < pcm.size(); ++k)
        pcm[k] = int16_t(8000 * std::sin(double(k) * 2 * M_PI * 440 / 16000));
    // (1601 + 1) / 2 = 801 bytes, prefilled with 0xAA, so the zero high nibble checked below must
    // have been written by the encoder.
    std::vector<uint8_t> codes((pcm.size() + 1) / 2, 0xAA);
    ADPCMState enc{0, 0};
    EXPECT_EQ(ADPCMEncode(&enc, pcm.data(), int(pcm.size()), codes.data()), int(codes.size()));
    EXPECT_EQ(codes.back() >> 4, 0); // the odd last code fills its byte alone

    std::vector<int16_t> decoded(pcm.size());
    ADPCMState dec{0, 0};
    ADPCMDecode(&dec, codes.data(), int(pcm.size()), decoded.data());
    // Decoding the encoder's codes retraces the state the encoder reached.
    EXPECT_EQ(dec.valprev, enc.valprev);
    EXPECT_EQ(dec.index, enc.index);
    double err = 0;
    // The first 200 samples, where the step size is still growing from index 0, are left out of
    // the error bound.
    for (size_t k = 200; k < pcm.size(); ++k)
        err = std::max(err, std::abs(double(pcm[k]) - decoded[k]));
    EXPECT_LT(err, 800);
}

// The bytes are 0..119, so any change shows. Descrambling XORs each byte with the table entry at
// the same position.
TEST(ADPCM, DescramblingIsItsOwnInverseAndStopsAtTheTable)
{
    std::vector<uint8_t> data(120);
    for (size_t k = 0; k < data.size(); ++k)
        data[k] = uint8_t(k);
    const std::vector<uint8_t> original = data;
    ADPCMDescramble(data.data(), 32);
    EXPECT_NE(std::vector<uint8_t>(data.begin(), data.begin() + 32), std::vector<uint8_t>(original.begin(), original.begin() + 32));
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 32, data.end()), std::vector<uint8_t>(original.begin() + 32, original.end()));
    EXPECT_EQ(data[5], uint8_t(original[5] ^ ADPCMDescrambleTable()[5]));
    ADPCMDescramble(data.data(), 32);
    EXPECT_EQ(data, original);
    // Asked for 120 bytes, descrambling changes only the first 100 and leaves bytes 100 onward as
    // they were.
    ADPCMDescramble(data.data(), 120);
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 100, data.end()), std::vector<uint8_t>(original.begin() + 100, original.end()));
}

} // namespace
