#pragma once
// What the reservation methods' parameters are as wide as: reservation,
// candidate and contract numbers ("HT", fourteen digits of date and time and a
// customer number of up to 50), and shops as the vehicle's shop column.
namespace zarv::reservation {

constexpr int kNumber = 66;
constexpr int kShop = 50;

}  // namespace zarv::reservation
