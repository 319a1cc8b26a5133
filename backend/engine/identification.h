// Device identification: chip class and firmware number from a version text,
// the parameter-layout generation, and the reads that tell what a device is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// A version text as the device sends it: at most 64 bytes, up to the first zero.
std::string_view VersionTextView(const char* text, size_t size = 64);

// The two-digit firmware number of a version text; -1 when those characters
// are not digits or the text is too short.
int FirmwareNumber(std::string_view version);

// The ChipClass code of a version text. For the local device every other
// text beginning "MAC-QCA" is of the 7400 family too.
uint8_t ChipClassOf(std::string_view version, bool localDevice);

// Generation 0-5 of the parameter layout, for the LED-state probe.
int ParameterLayoutGeneration(std::string_view version, uint8_t chipClass);

// Asks the local device for its version and sets the local chip class.
// 0 when it does not answer.
int IdentifyLocalDevice();
const char* LocalVersionText();

}  // namespace engine
