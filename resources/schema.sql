-- The tables of a Tresvane diary file. Medicine and location rows are read by
-- position (id, then name) and the preferences row likewise, so keep the column
-- order. The four entry numbers are NUMERIC so that whole numbers come back as
-- integers and decimals as decimals, the dose likewise. Columns added later
-- (dose, kind) go at the end, so that statements naming their columns keep
-- working; user_version says which kind of diary the file is (diary_file.h).
BEGIN;
CREATE TABLE entry (
    id INTEGER PRIMARY KEY,
    ts TEXT,
    medid INTEGER,
    plvl NUMERIC,
    plvlprv NUMERIC,
    rtime NUMERIC,
    rlvl NUMERIC,
    locid INTEGER,
    notes TEXT,
    dose NUMERIC
);
-- The entry list is read in time stamp order and an entry is found again by
-- its time stamp; without this index both sort or scan the whole diary.
CREATE INDEX entry_ts ON entry (ts);
-- Site suggestions look up the latest use of each location.
CREATE INDEX entry_locid_ts ON entry (locid, ts);
CREATE TABLE medtype (
    id INTEGER PRIMARY KEY,
    name TEXT,
    kind TEXT DEFAULT 'other'
);
CREATE TABLE medlocation (
    id INTEGER PRIMARY KEY,
    name TEXT
);
CREATE TABLE prefs (
    lastmed INTEGER,
    nextloc INTEGER,
    warntime INTEGER
);
INSERT INTO prefs (lastmed, nextloc, warntime) VALUES (0, 0, 0);
PRAGMA user_version = 1;
COMMIT;
