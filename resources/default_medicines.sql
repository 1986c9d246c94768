-- The common insulins, by their generic names, a new diary starts with, each
-- with its kind (medicine_kind.h): regular human insulin is taken for meals,
-- NPH as basal.
INSERT INTO medtype (name, kind) VALUES
    ('insulin lispro', 'rapid'),
    ('insulin aspart', 'rapid'),
    ('insulin glulisine', 'rapid'),
    ('regular human insulin', 'rapid'),
    ('NPH insulin', 'long'),
    ('insulin glargine', 'long'),
    ('insulin detemir', 'long'),
    ('insulin degludec', 'long');
