#pragma once

#include <array>

namespace qm {

class Random;

// How customers pay in cash: sometimes the exact amount, otherwise a banknote more than the
// total rounded down to that note.
struct PaymentUtility {
    static constexpr float ExactPaymentChance = 0.3f;
    // 1 and 5 are listed twice: small notes are the most common.
    static constexpr std::array<float, 8> BanknoteDenominationArray{1.0f,  1.0f,  5.0f,  5.0f,
                                                                    10.0f, 20.0f, 50.0f, 100.0f};

    static float GetRandomBanknote(Random& random);
    static float GenerateRandomPayment(Random& random, float totalAmount);
    // The note given for a total: the total rounded down to a multiple of the note, plus one
    // note (a total that is already a multiple gets one note too many).
    static float PaymentWithBanknote(float totalAmount, float banknote);
};

} // namespace qm
