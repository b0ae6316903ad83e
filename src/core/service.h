#pragma once

namespace brevanta {

/// A plain object that the hub owns for the whole run and hands out through `GetService`.
class IService {
public:
    virtual ~IService() = default;

    /// Called once, when the hub starts up.
    virtual void Init() = 0;
};

}  // namespace brevanta
