#pragma once
// TTranscriptPanel: the transcript beside the video. Each caption is a line
// with its start time; the line playing is marked and kept in view while the
// learner does not scroll, and followed again a few seconds after they do,
// or once they choose a line. A click, or Enter on the line with the focus,
// chooses it. Ctrl+F (the window's) opens a search field at the top: the
// lines that hold the text are marked and counted, Enter goes to the next,
// Escape closes the search and gives the keys back. Screen readers see a
// list whose items read with their times.
//
// The panel shows what it is given and tells what the learner chose; the
// player holds the lines and where playback is.

#include "media/MediaControl.h"
#include "player/TranscriptReader.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QVBoxLayout;
class TranscriptModel;
class TranscriptDelegate;

class TTranscriptPanel final : public QWidget
{
    Q_OBJECT
public:
    // Mark is the colour of the bar beside the line playing.
    explicit TTranscriptPanel(QColor Mark, QWidget *Parent = nullptr);

    // The panel's width in a window Width wide: a third of it, within limits
    // that keep the lines and the video readable.
    static int WidthFor(int Width);
    // How long the panel leaves the list where the learner scrolled it.
    static constexpr int FollowPauseMs = 5000;

    // The lines and their state; a change of the lines ends a search.
    void ShowLines(TranscriptState State, const QList<CaptionCue> &Lines);
    // The line playing (-1: none), marked and, while following, kept in view.
    void ShowPlayingLine(qsizetype Line);
    qsizetype PlayingLine() const { return Playing; }
    // Whether the list follows the line playing: not while the learner's
    // scroll holds it (until FollowTimerTimer).
    bool Follows() const { return Following; }
    void FollowTimerTimer();

    // The search: opened with the focus in its field, or closed.
    void OpenSearch();
    void CloseSearch();
    bool Searching() const;
    // What the count beside the field says, and the lines it marks.
    QString MatchText() const;
    const QList<qsizetype> &Matches() const { return Found; }
    // Enter in the field: the next match after the line with the focus (or
    // the line playing) gets the focus and is chosen.
    void NextMatch();

signals:
    // The learner chose a line: go to its start.
    void LineChosen(qsizetype Line);
    // The keys go back to the player (Escape).
    void KeysReturned();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void CreateSearchRow(QVBoxLayout *Layout);
    void CreateList(QVBoxLayout *Layout, QColor Mark);
    void SearchEdited(const QString &Text);
    void Choose(qsizetype Line);
    // The learner moved the list: following pauses.
    void HoldFollowing();
    void ScrollToPlaying();
    bool ListKey(QKeyEvent *Key);
    bool SearchKey(QKeyEvent *Key);

    QWidget *SearchRow = nullptr;
    QLineEdit *SearchEdit = nullptr;
    QLabel *MatchCount = nullptr;
    QListView *List = nullptr;
    QLabel *Notice = nullptr;
    TranscriptModel *Model = nullptr;
    TranscriptDelegate *Delegate = nullptr;
    QTimer FollowTimer;
    QTimer LayoutWait; // the line playing is not laid out, or not reached, yet

    QList<CaptionCue> Shown;
    QStringList Folded; // the lines as the search compares them, made at the first search
    QList<qsizetype> Found;
    qsizetype FoundAt = -1; // the match chosen last by Enter
    qsizetype Playing = -1;
    bool Following = true;
    bool OwnScroll = false; // the list moves by the panel's doing
};
