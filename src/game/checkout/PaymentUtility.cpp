/*
 * Decides what a customer hands over in cash: one draw chooses between the exact total and a note,
 * and a further draw picks the note.
 */
#include "game/checkout/PaymentUtility.hpp"

#include "platform/Random.hpp"

#include <cmath>

namespace qm {

float PaymentUtility::GetRandomBanknote(Random& random) {
    const int index = random.Range(0, static_cast<int>(BanknoteDenominationArray.size()));
    return BanknoteDenominationArray[static_cast<std::size_t>(index)];
}

float PaymentUtility::PaymentWithBanknote(float totalAmount, float banknote) {
    // For a total of 12.30 and a 5 note, fmod leaves 2.30, so the result is 12.30 - 2.30 + 5 = 15.
    return totalAmount - std::fmod(totalAmount, banknote) + banknote;
}

float PaymentUtility::GenerateRandomPayment(Random& random, float totalAmount) {
    if (random.Value() <= ExactPaymentChance) {
        return totalAmount;
    }
    return PaymentWithBanknote(totalAmount, GetRandomBanknote(random));
}

} // namespace qm
