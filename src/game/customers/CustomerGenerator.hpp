#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace qm {

class Customer;

// Picks a character for each new customer and takes one of it from the pool.
class CustomerGenerator : public Component, public SceneInstance<CustomerGenerator> {
public:
    explicit CustomerGenerator(std::vector<std::string> customerPrefabArray)
        : customerPrefabArray_(std::move(customerPrefabArray)) {}

    // nullptr when there is no character to make.
    Customer* SpawnCustomer(const glm::vec3& position, const glm::quat& rotation);
    const std::vector<std::string>& CustomerPrefabArray() const { return customerPrefabArray_; }
    // Every customer object made so far, in the store or back in the pool.
    const std::vector<Customer*>& Customers() const { return customers_; }
    // Those out and about now.
    std::vector<Customer*> ActiveCustomers() const;

private:
    std::vector<std::string> customerPrefabArray_;
    std::vector<Customer*> customers_;
};

} // namespace qm
