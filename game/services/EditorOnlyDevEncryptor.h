#pragma once
// Holds the inputs and outputs of the development-time enciphering (the text to encipher and its result, the
// text to decipher and its result) where a developer can fill them in a scene. The game never reads or
// writes them and the component does nothing; the enciphering itself is the `norvask encrypt` command.
#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace game {

class EditorOnlyDevEncryptor : public engine::Component {
    NV_COMPONENT(EditorOnlyDevEncryptor, engine::Component)
public:
    const std::string& StringToDataware() const { return _stringToDataware; }
    void SetStringToDataware(std::string value) { _stringToDataware = std::move(value); }
    void SetEncryptedValue(std::string value) { _encryptedValue = std::move(value); }
    void SetDecryptedValue(std::string value) { _decryptedValue = std::move(value); }
    const std::string& ValueToDecrypt() const { return _valueToDecrypt; }
    void SetValueToDecrypt(std::string value) { _valueToDecrypt = std::move(value); }

private:
    std::string _stringToDataware;
    std::string _encryptedValue;  // written only: an output for the developer to copy
    std::string _decryptedValue;  // written only
    std::string _valueToDecrypt;
};

}  // namespace game
