// What the rest of the program asks of the bust and moulding.
//
// Other parts of the program call these through bustService(); a test
// installs its own implementation with setBustService() to see the calls.
#pragma once

namespace talven {

class BustService {
 public:
  virtual ~BustService() = default;
  // Records the distance of a moved figure entry from the bust.
  virtual void RecordMovedPointBustDistance(int entry) = 0;
};

// The service in force: the subsystem's own unless a test installed another.
BustService& bustService();
// Installs `service` (null: the subsystem's own again).
void setBustService(BustService* service);

}  // namespace talven
