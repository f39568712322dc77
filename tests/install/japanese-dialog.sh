# shellcheck shell=bash
# Sourced by PackageTest.sh and fresh-debian.sh. The Japanese program's file dialog as a user
# reaches it (the caution box's "O K", the image viewer, its open-folder button), read by the
# driver plugin: Qt draws the dialog's caption, labels and buttons itself, and they are Japanese
# only when Qt's own translation (qtbase_ja.qm, from qt6-translations-l10n) is on the machine.
# shellcheck disable=SC2034 # used by the scripts that source this file
file_dialog_drive="click:BitBtn1 trigger:ImageViewer1 click:ToolButton1 quit"

# missing_japanese_dialog_texts <driver output>: prints each of Qt's Japanese texts the dialog
# lacked, and fails when one is missing or the dialog never opened.
missing_japanese_dialog_texts() {
    local output=$1 line missing=0
    for line in "filedialog:開く" "label:ファイル名(&N):" "label:ファイルの種類:" \
                "button:開く(&O)" "button:キャンセル"; do
        grep -qxF -- "$line" "$output" || { echo "$line"; missing=1; }
    done
    return "$missing"
}
