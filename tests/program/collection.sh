# Sourced by the collection cases after helpers.sh: a collection as its author left it, models
# three folders deep that share names, colour maps beside them, a note, a hidden folder, a second
# link to a folder and a link back up.
#   make_collection FOLDER
make_collection() {
    local top=$1
    mkdir -p "$top/Bright/Hold/End" "$top/Dark2" "$top/Dark10" "$top/.hidden" "$work/kinds/pillar" \
        "$work/kinds/bar"
    "$make_model" pillar "$work/kinds/pillar" >/dev/null
    "$make_model" bar "$work/kinds/bar" >/dev/null
    local folder
    for folder in "$top" "$top/Bright" "$top/Bright/Hold" "$top/Bright/Hold/End" "$top/Dark2" \
        "$top/Dark10" "$top/.hidden"; do
        cp "$work/kinds/pillar/pillar.tga" "$folder/"
    done
    cp "$work/kinds/pillar/enterprise.txt" "$top/top.txt"
    cp "$work/kinds/pillar/enterprise.txt" "$top/Bright/Tap Note.txt"
    cp "$work/kinds/bar/bar.txt" "$top/Bright/Hold/Tap Note.txt"
    sed 's/^"pillar" 0 0$/"pillar" 0 5/' "$work/kinds/pillar/enterprise.txt" >"$top/Bright/Hold/End/Tap Note.txt"
    cp "$work/kinds/bar/bar.txt" "$top/Dark2/enterprise.txt"
    cp "$work/kinds/pillar/enterprise.txt" "$top/Dark10/enterprise.txt"
    cp "$work/kinds/pillar/enterprise.txt" "$top/.hidden/secret.txt"
    echo "a note" >"$top/README.txt"
    ln -s Bright "$top/Linked"
    ln -s .. "$top/Dark2/up"
}

# The collection's models in the order -r walks them, below its top folder.
collection_models=("top.txt" "Bright/Tap Note.txt" "Bright/Hold/Tap Note.txt"
    "Bright/Hold/End/Tap Note.txt" "Dark2/enterprise.txt" "Dark10/enterprise.txt")
