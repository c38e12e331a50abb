#pragma once

// The kind of a message to the operator. Widget-free code (save checks, print and
// report layouts) names it in what it returns; the screens show the message
// (common/message.h).
namespace ui {

enum class Icon { None, Information, Warning, Critical, Question };

}  // namespace ui
