#pragma once

#include <QString>
#include <optional>

namespace testsupport {

// Sets the session field of that name from its text ("1"/"true" for a flag, "A|B" for a
// list); empty when set, else what is wrong.
QString setSessionField(const QString &name, const QString &value);
// The field's value as a case writes it ("1"/"0" for a flag); nothing for an unknown name.
std::optional<QString> sessionFieldText(const QString &name);

}  // namespace testsupport
