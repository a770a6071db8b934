#pragma once
// A save object: a plain record fetched once by unique name and changed in place. `Flush` runs on
// the main thread just before the object is written as JSON.

namespace Vornay {

class ISaveObject {
public:
    virtual ~ISaveObject() = default;
    virtual void Flush() {}
};

}  // namespace Vornay
