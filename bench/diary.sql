-- Fills a fresh diary (schema and default locations already read) with
-- @entries entries, one every four hours or so up to 2025-06-01, written in
-- time order as a diary grows. The values come from a fixed 31-bit generator
-- so every run makes the same file.
BEGIN;
INSERT INTO medtype (name) VALUES ('Humalog'), ('NovoRapid'), ('Lantus'), ('Levemir'), ('Fiasp');
WITH RECURSIVE
    step(n, s) AS (
        SELECT 1, 20250601
        UNION ALL
        SELECT n + 1, (s * 1103515245 + 12345) % 2147483648 FROM step WHERE n < @entries
    ),
    draw(n, a, b, c, d) AS (
        -- Four values per entry from the upper bits of differently scrambled states.
        SELECT n, (s >> 12) % 1048576, ((s * 69069 + 1) % 2147483648) >> 12,
               ((s * 214013 + 2531011) % 2147483648) >> 12, ((s * 134775813 + 1) % 2147483648) >> 12
        FROM step
    ),
    note(k, text) AS (
        VALUES (0, ''), (1, ''), (2, ''), (3, ''), (4, ''), (5, ''),
               (6, 'ok'),
               (7, 'sport'),
               (8, 'after lunch'),
               (9, 'felt shaky, juice'),
               (10, 'pizza with friends'),
               (11, 'forgot to eat breakfast'),
               (12, 'cold, slightly raised temperature'),
               (13, 'long walk in the afternoon, 90 minutes'),
               (14, 'new pen needle box opened; site a bit sore'),
               (15, 'hypo at night, 3 glucose tablets, measured again'),
               (16, 'birthday party: cake and two glasses of wine, late dinner'),
               (17, 'travel day, time zone change of two hours; corrected dose')
    )
INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes)
SELECT datetime('2025-06-01 08:00:00', printf('%+d seconds', (n - @entries) * 14400 - 7199 + a % 7200)),
       1 + b % 5,
       60 + c % 241,
       60 + d % 241,
       5 + (d >> 1) % 116,
       -- Never a whole number, so the NUMERIC column keeps it REAL.
       3 + (b >> 10) % 12 + (1 + (c >> 10) % 9) / 10.0,
       1 + n % 8,
       (SELECT text FROM note WHERE k = (d >> 9) % 18)
FROM draw;
COMMIT;
