#pragma once

#include <cstddef>
#include <cstdint>

// 4-bit IMA ADPCM (the IMA/DVI scheme with its standard step and index
// tables), the devices' microphone format. The members differ in where the
// decoder state lives, in which 4-bit code of a byte comes first and in
// whether a block header carries the starting state. Samples are signed
// 16-bit in host order. No member allocates; counts of 0 or less produce
// nothing. Every step index that comes from outside (a header, a caller's
// state) is clamped to 0..88 before it is used.

// State of the continuous decoder: predictor and step index.
struct ADPCMState {
    int32_t valprev;
    int32_t index;
};

// A 16-bit predictor and index pair, as packet headers carry them.
struct ADPCMNibbleState {
    int16_t predictor;
    uint16_t index;
};

constexpr int kADPCMBlockHeaderBytes = 4;
constexpr int kADPCMDescrambleTableBytes = 100;

// Decodes one code against the given predictor and index and updates both.
int16_t ADPCMDecodeNibble(uint8_t code, int16_t *predictor, uint16_t *index);

// Block: bytes 0-1 the predictor (signed little-endian), byte 2 the step index,
// byte 3 unused, codes from byte 4, low 4 bits first. Decodes at most n
// samples and never reads past blockBytes; returns the samples written.
int ADPCMDecodeBlock(const uint8_t *block, size_t blockBytes, int16_t *out, int n);

// Continuous, low 4 bits first: n samples from n / 2 bytes (an odd n takes
// the low code of one more byte); the state carries over to the next call.
void ADPCMDecode(ADPCMState *state, const uint8_t *in, int n, int16_t *out);
void ADPCMResetState(ADPCMState *state);

// The one process-wide decoder state of the packet decoders below (the main
// thread's; the packets set it from their own headers).
void ADPCMSetDecoderState(int16_t predictor, uint16_t index);
int16_t ADPCMDecoderPredictor();
uint16_t ADPCMDecoderIndex();

// High 4 bits first, against the global state: 2n samples from n bytes;
// returns 2n.
int ADPCMDecodeHighFirst(int16_t *out, const uint8_t *in, int n);
// Low 4 bits first, against the global state.
int ADPCMDecodeLowFirst(int16_t *out, const uint8_t *in, int n);
// The same against a caller's state.
int ADPCMDecodeLowFirstWithState(int16_t *out, const uint8_t *in, int n, ADPCMNibbleState *state);
int ADPCMDecodeHighFirstWithState(int16_t *out, const uint8_t *in, int n, ADPCMNibbleState *state);

// Encodes n samples, low 4 bits first (an odd last code fills a byte alone);
// returns the bytes written, (n + 1) / 2.
int ADPCMEncode(ADPCMState *state, const int16_t *in, int n, uint8_t *out);

// Undoes the scrambling of newer chip-plan-6 firmware: each of the first n
// bytes (at most 100) is XORed with the table byte at its position.
void ADPCMDescramble(uint8_t *data, int n);
const uint8_t *ADPCMDescrambleTable();
