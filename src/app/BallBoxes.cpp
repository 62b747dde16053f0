#include "app/BallBoxes.h"

#include "app/Numbers.h"

namespace app {

bool AllInRangeAndDistinct(const std::vector<double>& values, double max) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (!(values[i] >= 1 && values[i] <= max)) return false;
        for (size_t j = 0; j < i; ++j)
            if (values[i] == values[j]) return false;
    }
    return true;
}

void SortBoxTexts(const std::vector<QLineEdit*>& boxes) {
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (size_t i = 0; i + 1 < boxes.size(); ++i) {
            if (TextToNumber(boxes[i]->text()) > TextToNumber(boxes[i + 1]->text())) {
                const QString first = boxes[i]->text();
                boxes[i]->setText(boxes[i + 1]->text());
                boxes[i + 1]->setText(first);
                exchanged = true;
            }
        }
    }
}

}  // namespace app
