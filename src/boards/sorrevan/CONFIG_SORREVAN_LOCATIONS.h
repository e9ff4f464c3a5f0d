#pragma once
// The Sorrevan's connector locations in the definition kit's notation.
extern const char* const kSorrevanSodimmA;
extern const char* const kSorrevanSodimmB;
