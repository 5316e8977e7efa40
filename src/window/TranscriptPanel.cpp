#include "window/TranscriptPanel.h"

#include "player/Transcript.h"
#include "window/Timefuncs.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

// The lines as the list shows them: the text, its time, and whether it plays
// or matches the search.
class TranscriptModel final : public QAbstractListModel
{
public:
    enum Role
    {
        TimeRole = Qt::UserRole,
        PlayingRole,
        MatchRole,
    };
    using QAbstractListModel::QAbstractListModel;

    void SetLines(const QList<CaptionCue> &Given)
    {
        beginResetModel();
        Lines = Given;
        Times.clear();
        Times.reserve(Lines.size());
        for (const CaptionCue &Cue : Lines)
            Times << FormatSeconds(Cue.Start, false);
        Playing = -1;
        Matching.clear();
        endResetModel();
    }
    void SetPlaying(qsizetype Line)
    {
        const qsizetype Before = std::exchange(Playing, Line);
        Touch(Before);
        Touch(Playing);
    }
    void SetMatches(const QList<qsizetype> &Lines)
    {
        Matching = QSet<qsizetype>(Lines.cbegin(), Lines.cend());
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {MatchRole});
    }
    // The widest time label of the lines.
    QString WidestTime() const
    {
        const auto Widest = std::max_element(Times.cbegin(), Times.cend(),
                                             [](const QString &A, const QString &B) { return A.size() < B.size(); });
        return Widest == Times.cend() ? QStringLiteral("0:00") : *Widest;
    }

    int rowCount(const QModelIndex &Parent = {}) const override { return Parent.isValid() ? 0 : int(Lines.size()); }
    QVariant data(const QModelIndex &Index, int Role) const override
    {
        if (!Index.isValid() || Index.row() >= Lines.size())
            return {};
        const qsizetype Row = Index.row();
        switch (Role) {
        case Qt::DisplayRole: return Lines.at(Row).Text;
        // A screen reader reads each line with its time.
        case Qt::AccessibleTextRole: return Times.at(Row) + QStringLiteral(", ") + Lines.at(Row).Text;
        case TimeRole: return Times.at(Row);
        case PlayingRole: return Row == Playing;
        case MatchRole: return Matching.contains(Row);
        default: return {};
        }
    }

private:
    void Touch(qsizetype Row)
    {
        if (Row >= 0 && Row < Lines.size())
            emit dataChanged(index(int(Row)), index(int(Row)), {PlayingRole});
    }

    QList<CaptionCue> Lines;
    QStringList Times;
    qsizetype Playing = -1;
    QSet<qsizetype> Matching;
};

namespace {

// Room around a line's text, and between its time and its text.
constexpr int LineMargin = 4;
constexpr int MarkWidth = 3;
// Lines measured in one turn of the event loop.
constexpr int LayoutBatch = 100;

} // namespace

// Draws a line: its time in a column of its own, the text wrapped beside it;
// the line playing with a bar of the mark colour at its left, the lines the
// search found on a tint of the highlight.
class TranscriptDelegate final : public QStyledItemDelegate
{
public:
    TranscriptDelegate(QColor Mark, QObject *Parent) : QStyledItemDelegate(Parent), Mark(Mark) {}
    // New lines: their heights are measured again.
    void SetLines(qsizetype Count, int TimeWidth)
    {
        TimeColumn = TimeWidth;
        Heights.clear();
        Heights.resize(Count, -1);
    }

    // The list asks each line's size more than once as it lays them out; a
    // wrapped text is measured once for each width of the list.
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        const int Width = ViewWidth(Option);
        if (Width != HeightsWidth) {
            Heights.fill(-1);
            HeightsWidth = Width;
        }
        int &Height = Heights[std::min<qsizetype>(Index.row(), Heights.size() - 1)];
        if (Height < 0) {
            const QRect Needed = Option.fontMetrics.boundingRect(QRect(0, 0, TextWidth(Width), 1 << 20),
                                                                 Qt::TextWordWrap, Index.data().toString());
            Height = std::max(Needed.height(), Option.fontMetrics.height()) + 2 * LineMargin;
        }
        return {Width, Height};
    }

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        const QPalette &Colours = Option.palette;
        const bool Selected = Option.state & QStyle::State_Selected;
        Painter->save();
        if (Selected) {
            Painter->fillRect(Option.rect, Colours.highlight());
        } else if (Index.data(TranscriptModel::MatchRole).toBool()) {
            QColor Tint = Colours.color(QPalette::Highlight);
            Tint.setAlpha(70);
            Painter->fillRect(Option.rect, Tint);
        }
        if (Index.data(TranscriptModel::PlayingRole).toBool()) {
            if (!Selected) {
                QColor Tint = Mark;
                Tint.setAlpha(40);
                Painter->fillRect(Option.rect, Tint);
            }
            Painter->fillRect(QRect(Option.rect.left(), Option.rect.top(), MarkWidth, Option.rect.height()), Mark);
        }
        const QColor Ink = Colours.color(Selected ? QPalette::HighlightedText : QPalette::Text);
        QColor TimeInk = Ink;
        TimeInk.setAlphaF(0.65);
        const int Top = Option.rect.top() + LineMargin;
        const int Height = Option.rect.height() - 2 * LineMargin;
        const int TimeLeft = Option.rect.left() + MarkWidth + LineMargin;
        Painter->setFont(Option.font);
        Painter->setPen(TimeInk);
        Painter->drawText(QRect(TimeLeft, Top, TimeColumn, Height), Qt::AlignLeft | Qt::AlignTop,
                          Index.data(TranscriptModel::TimeRole).toString());
        Painter->setPen(Ink);
        Painter->drawText(QRect(TimeLeft + TimeColumn + LineMargin, Top, TextWidth(Option.rect.width()), Height),
                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Index.data().toString());
        if (Option.state & QStyle::State_HasFocus) {
            Painter->setPen(QPen(Ink, 1, Qt::DotLine));
            Painter->drawRect(Option.rect.adjusted(0, 0, -1, -1));
        }
        Painter->restore();
    }

private:
    static int ViewWidth(const QStyleOptionViewItem &Option)
    {
        const auto *View = qobject_cast<const QAbstractItemView *>(Option.widget);
        return View ? View->viewport()->width() : Option.rect.width();
    }
    // The width of a line's text in a line Width wide.
    int TextWidth(int Width) const { return std::max(1, Width - MarkWidth - 3 * LineMargin - TimeColumn); }

    QColor Mark;
    int TimeColumn = 40;
    mutable QList<int> Heights{-1}; // by row, -1 until measured
    mutable int HeightsWidth = -1;
};

namespace {

bool IsListNavigation(int Key)
{
    switch (Key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

bool IsEnter(int Key)
{
    return Key == Qt::Key_Return || Key == Qt::Key_Enter;
}

} // namespace

int TTranscriptPanel::WidthFor(int Width)
{
    return std::clamp(Width / 3, 240, 420);
}

TTranscriptPanel::TTranscriptPanel(QColor Mark, QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("TranscriptPanel"));
    setAccessibleName(tr("Transcript"));
    // The system's font and colours: the window's small panel font is the skin's.
    QFont Font = QApplication::font();
    if (Font.pointSizeF() > 0 && Font.pointSizeF() < 10)
        Font.setPointSizeF(10);
    setFont(Font);
    setPalette(QApplication::palette());
    setAutoFillBackground(true);

    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    CreateSearchRow(Layout);
    Notice = new QLabel(this);
    Notice->setObjectName(QStringLiteral("TranscriptNotice"));
    Notice->setAlignment(Qt::AlignCenter);
    Notice->setWordWrap(true);
    Layout->addWidget(Notice, 1);
    CreateList(Layout, Mark);

    FollowTimer.setObjectName(QStringLiteral("FollowTimer"));
    FollowTimer.setSingleShot(true);
    FollowTimer.setInterval(FollowPauseMs);
    connect(&FollowTimer, &QTimer::timeout, this, [this] { FollowTimerTimer(); });
    LayoutWait.setSingleShot(true);
    LayoutWait.setInterval(20);
    connect(&LayoutWait, &QTimer::timeout, this, [this] {
        if (Following)
            ScrollToPlaying();
    });
    ShowLines(TranscriptState::None, {});
}

void TTranscriptPanel::CreateSearchRow(QVBoxLayout *Layout)
{
    SearchRow = new QWidget(this);
    auto *SearchLayout = new QHBoxLayout(SearchRow);
    SearchLayout->setContentsMargins(LineMargin, LineMargin, LineMargin, LineMargin);
    SearchEdit = new QLineEdit(SearchRow);
    SearchEdit->setObjectName(QStringLiteral("TranscriptSearch"));
    SearchEdit->setAccessibleName(tr("Find in transcript"));
    SearchEdit->setPlaceholderText(tr("Find"));
    MatchCount = new QLabel(SearchRow);
    MatchCount->setObjectName(QStringLiteral("TranscriptMatches"));
    // Room for the count as it changes, so the field does not jump.
    MatchCount->setMinimumWidth(MatchCount->fontMetrics().horizontalAdvance(tr("%1 of %2").arg(999).arg(999)));
    SearchLayout->addWidget(SearchEdit, 1);
    SearchLayout->addWidget(MatchCount);
    SearchRow->hide();
    Layout->addWidget(SearchRow);
    SearchEdit->installEventFilter(this);
    connect(SearchEdit, &QLineEdit::textEdited, this, [this](const QString &Text) { SearchEdited(Text); });
}

void TTranscriptPanel::CreateList(QVBoxLayout *Layout, QColor Mark)
{
    List = new QListView(this);
    List->setObjectName(QStringLiteral("TranscriptList"));
    List->setAccessibleName(tr("Transcript"));
    List->setAccessibleDescription(tr("Each line with its time; Enter goes there"));
    List->setFrameShape(QFrame::NoFrame);
    List->setWordWrap(true);
    List->setResizeMode(QListView::Adjust);
    List->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Thousands of wrapped lines are measured a batch at a time, between the
    // video's frames, instead of all in one go.
    List->setLayoutMode(QListView::Batched);
    List->setBatchSize(LayoutBatch);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines are measured for the width beside the scroll bar: one that came
    // and went would have every line measured again.
    List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Model = new TranscriptModel(this);
    Delegate = new TranscriptDelegate(Mark, this);
    List->setModel(Model);
    List->setItemDelegate(Delegate);
    Layout->addWidget(List, 1);
    List->installEventFilter(this);
    connect(List, &QListView::clicked, this, [this](const QModelIndex &Index) { Choose(Index.row()); });
    // Only the learner's own moves of the scroll bar or the wheel, not the
    // panel's scrolling to the line playing.
    connect(List->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        if (!OwnScroll)
            HoldFollowing();
    });
}

void TTranscriptPanel::ShowLines(TranscriptState State, const QList<CaptionCue> &Lines)
{
    const bool Ready = State == TranscriptState::Ready && !Lines.isEmpty();
    Notice->setText(State == TranscriptState::Reading ? tr("Reading the transcript…")
                                                      : tr("No transcript for this video"));
    Notice->setVisible(!Ready);
    List->setVisible(Ready);
    if (Lines == Shown)
        return;
    Shown = Lines;
    Folded.clear();
    Found.clear();
    FoundAt = -1;
    Playing = -1;
    Model->SetLines(Lines);
    Delegate->SetLines(Lines.size(), List->fontMetrics().horizontalAdvance(Model->WidestTime()));
    if (Searching())
        SearchEdited(SearchEdit->text());
}

void TTranscriptPanel::ShowPlayingLine(qsizetype Line)
{
    if (Line >= Shown.size())
        Line = -1;
    if (Line == Playing)
        return;
    Playing = Line;
    Model->SetPlaying(Line);
    if (Following)
        ScrollToPlaying();
}

void TTranscriptPanel::ScrollToPlaying()
{
    if (Playing < 0)
        return;
    const QModelIndex Index = Model->index(int(Playing));
    const QRect Place = List->visualRect(Index);
    // A line the list has not measured yet has no place: again once it has.
    if (!Place.isValid()) {
        LayoutWait.start();
        return;
    }
    // Only once the line leaves the view, to its middle: the list moves
    // seldom, and shows what comes next as well as what went before.
    const QRect View = List->viewport()->rect();
    if (Place.top() >= View.top() && (Place.bottom() <= View.bottom() || Place.height() > View.height()))
        return;
    OwnScroll = true;
    List->scrollTo(Index, QAbstractItemView::PositionAtCenter);
    OwnScroll = false;
    // While the list still lays lines out its scroll range grows: a scroll
    // it could not make yet is made again.
    LayoutWait.start();
}

void TTranscriptPanel::HoldFollowing()
{
    Following = false;
    FollowTimer.start();
}

void TTranscriptPanel::FollowTimerTimer()
{
    FollowTimer.stop();
    Following = true;
    ScrollToPlaying();
}

void TTranscriptPanel::Choose(qsizetype Line)
{
    if (Line < 0 || Line >= Shown.size())
        return;
    FollowTimer.stop();
    Following = true;
    emit LineChosen(Line);
}

void TTranscriptPanel::OpenSearch()
{
    // Set at the first search, not at start: the clear button's picture makes
    // Qt load its image plugins.
    SearchEdit->setClearButtonEnabled(true);
    SearchRow->show();
    SearchEdit->setFocus(Qt::ShortcutFocusReason);
    SearchEdit->selectAll();
    SearchEdited(SearchEdit->text());
}

void TTranscriptPanel::CloseSearch()
{
    SearchRow->hide();
    Found.clear();
    FoundAt = -1;
    Model->SetMatches(Found);
}

bool TTranscriptPanel::Searching() const
{
    return !SearchRow->isHidden();
}

QString TTranscriptPanel::MatchText() const
{
    if (SearchEdit->text().trimmed().isEmpty())
        return {};
    if (Found.isEmpty())
        return tr("No match");
    if (FoundAt >= 0)
        return tr("%1 of %2").arg(Found.indexOf(FoundAt) + 1).arg(Found.size());
    return Found.size() == 1 ? tr("1 line") : tr("%1 lines").arg(Found.size());
}

void TTranscriptPanel::SearchEdited(const QString &Text)
{
    if (Folded.size() != Shown.size()) {
        Folded.clear();
        Folded.reserve(Shown.size());
        for (const CaptionCue &Cue : Shown)
            Folded << SearchFolded(Cue.Text);
    }
    Found = MatchingLines(Folded, Text);
    FoundAt = -1;
    Model->SetMatches(Found);
    MatchCount->setText(MatchText());
    SearchEdit->setAccessibleDescription(MatchText());
    // The first match from the line playing on comes into view; playback
    // stays where it is until Enter.
    const qsizetype First = ::NextMatch(Found, Playing);
    if (First >= 0) {
        HoldFollowing();
        List->scrollTo(Model->index(int(First)), QAbstractItemView::PositionAtCenter);
    }
}

void TTranscriptPanel::NextMatch()
{
    const qsizetype From = FoundAt >= 0                     ? FoundAt
                           : List->currentIndex().isValid() ? List->currentIndex().row()
                                                            : Playing;
    const qsizetype Next = ::NextMatch(Found, From);
    if (Next < 0)
        return;
    FoundAt = Next;
    List->setCurrentIndex(Model->index(int(Next)));
    MatchCount->setText(MatchText());
    SearchEdit->setAccessibleDescription(MatchText());
    Choose(Next);
    OwnScroll = true;
    List->scrollTo(Model->index(int(Next)), QAbstractItemView::PositionAtCenter);
    OwnScroll = false;
}

bool TTranscriptPanel::ListKey(QKeyEvent *Key)
{
    const bool Press = Key->type() == QEvent::KeyPress;
    if (IsEnter(Key->key())) {
        if (Press && List->currentIndex().isValid())
            Choose(List->currentIndex().row());
        return true;
    }
    if (Key->key() == Qt::Key_Escape) {
        if (!Press)
            emit KeysReturned();
        return true;
    }
    if (IsListNavigation(Key->key())) {
        // The press moves the line with the focus; the release is the list's
        // too, not the player's (whose Up and Down set the volume).
        if (Press)
            HoldFollowing();
        return !Press;
    }
    // Tab moves the focus; other keys are the player's, which acts on their
    // release (the list's search by letters would take them).
    return Press && Key->key() != Qt::Key_Tab && Key->key() != Qt::Key_Backtab;
}

bool TTranscriptPanel::SearchKey(QKeyEvent *Key)
{
    const bool Press = Key->type() == QEvent::KeyPress;
    if (IsEnter(Key->key())) {
        if (Press)
            NextMatch();
        return true;
    }
    if (Key->key() == Qt::Key_Escape) {
        if (!Press) {
            CloseSearch();
            emit KeysReturned();
        }
        return true;
    }
    // What is typed is the field's: no release reaches the player's keys.
    return !Press;
}

bool TTranscriptPanel::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress && Event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(Watched, Event);
    auto *Key = static_cast<QKeyEvent *>(Event);
    if (Watched == List)
        return ListKey(Key);
    if (Watched == SearchEdit)
        return SearchKey(Key);
    return QWidget::eventFilter(Watched, Event);
}
