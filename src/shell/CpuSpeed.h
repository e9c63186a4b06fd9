#pragma once
// The processor's clock in MHz: the platform's own figure, else measured against the monotonic
// clock, by the time-stamp counter or by timing a loop of known cycle count.
#include <cstdint>

// Bit of GetCpuType's word: the processor's vendor is not "GenuineIntel" (or is unknown).
constexpr uint32_t kForeignVendorMark = 0x8000;
// Bit of GetCpuFeatures' word: the processor has a time-stamp counter.
constexpr uint32_t kTimeStampCounterFeature = 0x10;

// The clock in MHz, 0 when unknown.
uint32_t GetCpuSpeed();
// The measured clock in MHz, 0 when it cannot be measured. Takes about a second with a
// time-stamp counter.
uint32_t MeasureCpuSpeed();
// The clock in MHz at which the timing loop takes cycles clock cycles; 0 without a
// performance counter or when the loop ran too fast to time.
uint32_t TimeCyclesPerfCounter(uint32_t cycles);
// The family in the low bits, with kForeignVendorMark.
uint32_t GetCpuType();
// The feature bits of the identification instruction's leaf 1, 0 without identification.
uint32_t GetCpuFeatures();

// MHz of cycles counted while a counter of frequency ticks per second moved counterTicks;
// a tenths digit of 6 or more rounds up. 0 when the counter did not move.
uint32_t MhzFromCycleCount(uint64_t cycles, uint64_t counterTicks, uint64_t frequency);
// MHz at which a loop of cycles clock cycles lasts counterTicks of a counter of frequency ticks
// per second, each division rounded to the nearest. 0 when it lasted no whole microsecond.
uint32_t MhzFromLoopTime(uint32_t cycles, uint64_t counterTicks, uint64_t frequency);
