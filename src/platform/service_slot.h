// The implementation in force of a service: its owner's own, unless a test
// installed another to see the calls.
#pragma once

namespace plat {

template <class Service>
class ServiceSlot {
 public:
  explicit ServiceSlot(Service& own) : own_(own) {}
  Service& get() const { return installed_ ? *installed_ : own_; }
  // Installs `service` (null: the owner's own again). Not owned.
  void install(Service* service) { installed_ = service; }

 private:
  Service& own_;
  Service* installed_ = nullptr;
};

}  // namespace plat
