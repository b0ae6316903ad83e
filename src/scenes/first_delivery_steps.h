#pragma once

/// The numbers of the first delivery's steps, which the factory and the room share. The game takes the
/// delivery up again at its first step, or at its last once the order has been paid for.
namespace brevanta::first_delivery {

inline constexpr int kBegin = 101;
/// Free, until a piece can be crafted or the order shipped.
inline constexpr int kWaitForWood = 102;
inline constexpr int kPickPiece = 103;
inline constexpr int kCraft = 104;
inline constexpr int kFeedMachine = 105;
inline constexpr int kCollectPiece = 106;
inline constexpr int kShip = 107;
// In the room.
inline constexpr int kPlacePieces = 108;
inline constexpr int kClaim = 109;
inline constexpr int kGetPaid = 110;
/// Paid: back in the factory.
inline constexpr int kFirstHome = 111;

}  // namespace brevanta::first_delivery
